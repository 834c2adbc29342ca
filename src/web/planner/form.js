// The planner's form: a fieldset of each side's answers, built from the module's catalogue. It
// holds the fields' texts and says what is wrong with them; the module reads them (the call
// "form") and tells. Each field's input event goes to `edited`. Where a set was put on, each list it
// changed says what it held before, until that list is edited or another setup is put on.
function plannerForm({catalogue, edited}) {
  const $ = (id) => document.getElementById(id);
  const kSides = ['user', 'enemy'];
  const controls = [[], []];  // each side's fields, in the order of the catalogue's
  const faults = [[], []];    // and what is wrong with each number
  const optionsOf = [[], []]; // for each side and item field, each entry's option, by number
  const listsOf = [[], []];   // and its list
  const chosenOf = [[], []];  // and beside its label, the chosen entry's figures
  const namesOf = [];         // for each item field, each entry's name, by number
  const wasOf = [];           // for each of the user's item fields, what it held before a set

  catalogue.fields.forEach((field, f) => {
    if (!field.menu) return;
    namesOf[f] = [];
    for (const group of field.menu) {
      for (const entry of group.entries) namesOf[f][entry.number] = entry.name;
    }
  });
  for (const side of [0, 1]) {
    const fieldset = $(`fighter-${side}`);
    fieldset.querySelector('legend').textContent = catalogue.words.sides[side];
    const values = document.createElement('div');  // the numbers, two to a row on a phone
    values.className = 'values';
    fieldset.append(values);
    catalogue.fields.forEach((field, f) => {
      const id = `field-${side}-${f}`;
      const box = document.createElement('div');
      box.className = 'field';
      const label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = field.name;
      let control;
      if (!field.menu) {
        control = document.createElement('input');
        control.type = 'text';
        control.inputMode = 'numeric';
        control.autocomplete = 'off';
        control.spellcheck = false;
      } else {
        control = document.createElement('select');
        const options = [];
        for (const group of field.menu) {
          const parent = group.group === null ? control : document.createElement('optgroup');
          if (parent !== control) {
            parent.label = group.group;
            control.append(parent);
          }
          for (const entry of group.entries) {
            const option = new Option(entry.name, String(entry.number));
            parent.append(option);
            options[entry.number] = {label: option.firstChild, name: entry.name};
          }
        }
        optionsOf[side][f] = options;
        listsOf[side].push(control);
      }
      control.id = id;
      const fault = document.createElement('span');
      fault.className = 'fault';
      fault.id = `${id}-fault`;
      control.setAttribute('aria-describedby', fault.id);
      faults[side][f] = fault;
      control.addEventListener('input', () => {
        if (side === 0 && wasOf[f]) hideWas(wasOf[f]);
        edited();
      });
      box.append(label);
      if (field.menu) {
        // A copy of what the list says, for the eye alone.
        const chosen = document.createElement('span');
        chosen.className = 'chosen';
        chosen.setAttribute('aria-hidden', 'true');
        chosen.hidden = true;
        chosenOf[side][f] = chosen;
        box.append(chosen);
      }
      box.append(control);
      if (field.menu && side === 0) {
        const was = document.createElement('span');
        was.className = 'was-item';
        was.id = `${id}-was`;
        was.hidden = true;
        control.setAttribute('aria-describedby', `${fault.id} ${was.id}`);
        wasOf[f] = was;
        box.append(was);
      }
      box.append(fault);
      (field.menu ? fieldset : values).append(box);
      controls[side][f] = control;
    });
  }

  // A mark goes with its text, which the list's description would otherwise still read.
  function hideWas(was) {
    if (was.hidden) return;
    was.hidden = true;
    was.textContent = '';
  }

  // The marks of a set put on go.
  function forget() {
    for (const was of wasOf) if (was) hideWas(was);
  }

  return {
    // For each side and item field, each entry's option {label, name}, by number, and the place
    // for the chosen entry's figures; and each side's lists.
    optionsOf,
    chosenOf,
    listsOf,

    // Puts a setup, as the module writes one, on the form.
    put(setup) {
      forget();
      kSides.forEach((key, side) => catalogue.fields.forEach((field, f) => {
        controls[side][f].value = String(setup[key][field.key]);
      }));
    },

    // The fields' texts by name, as the module reads them.
    texts() {
      const texts = {};
      kSides.forEach((key, side) => {
        texts[key] = {};
        catalogue.fields.forEach((field, f) => {
          texts[key][field.key] = controls[side][f].value;
        });
      });
      return texts;
    },

    // Says beside each number what the module found wrong with it.
    showFaults(found) {
      kSides.forEach((key, side) => catalogue.fields.forEach((field, f) => {
        if (field.menu) return;
        const fault = found[key][field.key];
        if (faults[side][f].textContent !== fault) faults[side][f].textContent = fault;
        const invalid = fault ? 'true' : 'false';
        const control = controls[side][f];
        if (control.getAttribute('aria-invalid') !== invalid) control.setAttribute('aria-invalid', invalid);
      }));
    },

    // The name of the entry an item field shows.
    itemName(side, f) {
      return namesOf[f][Number(controls[side][f].value)];
    },

    // Puts changes of the user's items on, {field, to}, each list saying what it held before.
    change(changes, wasWord) {
      forget();
      for (const {field, to} of changes) {
        const control = controls[0][field];
        wasOf[field].textContent = `${wasWord}: ${namesOf[field][Number(control.value)]}`;
        wasOf[field].hidden = false;
        control.value = String(to);
      }
    },

    // The fields' texts with changes of the user's items, {field, to}, made.
    textsWith(changes) {
      const texts = this.texts();
      for (const {field, to} of changes) texts.user[catalogue.fields[field].key] = String(to);
      return texts;
    },

    forget,

    // The two fighters change places.
    swap() {
      forget();
      controls[0].forEach((control, f) => {
        [control.value, controls[1][f].value] = [controls[1][f].value, control.value];
      });
    },
  };
}
