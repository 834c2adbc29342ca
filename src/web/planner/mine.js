// "Мои вещи": a box for each entry of each of the user's item menus, ticked where the player owns
// it, with "все" and "ничего" for a menu. The module reads and writes the owned items of a code
// (the call "owned"): the page holds the player's ticks and sends them by the field's name. The
// worn entry is always owned (its box ticked and fixed) but joins the ticks only where a code
// lists it, as a code always lists the worn entry, or where a set takes it off: a swap that
// puts the enemy's items on leaves the ticks as they were. The none entry has no box. Each
// change of a tick goes to `edited`.
function plannerMine({catalogue, ask, edited}) {
  const {words} = catalogue;
  const boxesOf = [];  // for each item field, each entry's box, by number
  const owned = [];    // for each item field, the numbers owned, a Set
  const noneOf = [];   // and its none entry's number
  let known = false;   // whether the module has said what is owned

  const place = document.getElementById('mine');
  catalogue.fields.forEach((field, f) => {
    if (!field.menu) return;
    const menu = document.createElement('fieldset');
    menu.className = 'mine-menu';
    const legend = document.createElement('legend');
    legend.textContent = field.name;
    const buttons = document.createElement('div');
    buttons.className = 'all-none';
    for (const [word, all] of [[words.all, true], [words.nothing, false]]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = word;
      button.setAttribute('aria-label', `${word}: ${field.name}`);
      button.addEventListener('click', () => {
        for (const [number, box] of boxesOf[f].entries()) if (box) tick(f, number, all);
        edited();
      });
      buttons.append(button);
    }
    const list = document.createElement('ul');
    boxesOf[f] = [];
    owned[f] = new Set();
    for (const group of field.menu) {
      for (const entry of group.entries) {
        const item = document.createElement('li');
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = true;
        box.addEventListener('change', () => {
          tick(f, entry.number, box.checked);
          edited();
        });
        label.append(box, entry.name);
        item.append(label);
        list.append(item);
        boxesOf[f][entry.number] = {box, item};
      }
    }
    menu.append(legend, buttons, list);
    place.append(menu);
  });

  function tick(f, number, on) {
    if (on) owned[f].add(number);
    else owned[f].delete(number);
  }

  // Shows the ticks, with the worn entries, the user's item numbers by field; `reply` is the
  // module's (web/planner.h: OwnedReply), whose owned items become the ticks where `taken`.
  function show(reply, worn, taken) {
    known = true;
    for (const {field, none, numbers} of reply.owned) {
      noneOf[field] = none;
      if (taken) owned[field] = new Set(numbers);
      for (const [number, entry] of boxesOf[field].entries()) {
        if (!entry) continue;
        if (number === none) {
          entry.item.remove();
          boxesOf[field][number] = undefined;
          continue;
        }
        const fixed = number === worn[field];
        const on = fixed || owned[field].has(number);
        if (entry.box.checked !== on) entry.box.checked = on;
        if (entry.box.disabled !== fixed) entry.box.disabled = fixed;
      }
    }
  }

  return {
    // The code with the ticked items, and the owned items shown anew; `code` has none of its own.
    // Before the module has said anything, the code's own stand.
    code(code, worn) {
      const ticks = {};
      if (known) {
        catalogue.fields.forEach((field, f) => {
          if (field.menu) ticks[field.key] = Array.from(owned[f]);
        });
      }
      const reply = ask('owned', JSON.stringify(known ? {code, owned: ticks} : {code}));
      show(reply, worn, !known);
      return reply.code;
    },
    // A setup put on: its code's owned items, which are all where it has none.
    put(code, worn) {
      show(ask('owned', JSON.stringify({code})), worn, true);
    },
    // An entry that a set takes off: the player had it.
    keep: (f, number) => owned[f].add(number),
    // Whether the user owns entry `number` of item field `f`.
    owns: (f, number, worn) => number === noneOf[f] || number === worn || owned[f].has(number),
  };
}
