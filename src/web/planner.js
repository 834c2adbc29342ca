'use strict';
// The planner: every answer of a duel in one form, and the result at once. All it shows comes from
// the module, as JSON: the catalogue for the form, a setup's result with the words for it, the
// result each item would give in its place, a link's reading, the dialogue's answers for a setup
// and the setup of a dialogue. The page only lays them out. The whole setup also lives in the
// address's fragment, "#" and the setup's code, so that the address opens it again.
//
// It talks to the console through events on the document: "duelcalc-ready" brings the module's
// door, "duelcalc-result" the lines of the console's duel at its result (null before it),
// "duelcalc-play" asks the console to play lines in a new duel, and "duelcalc-view" says which
// view is shown.
(() => {
  const $ = (id) => document.getElementById(id);
  const views = {console: $('console-view'), planner: $('planner-view')};
  const switches = {console: $('show-console'), planner: $('show-planner')};
  const probability = $('probability');
  const resultNote = $('result-note');
  const linkFault = $('link-fault');
  const exampleNote = $('example-note');
  const breakdown = $('breakdown');
  const copied = $('copied');
  const codeField = $('code');
  const toConsole = $('to-console');
  const toPlanner = $('to-planner');
  const onFile = location.protocol === 'file:';

  // A setup's sides as the module's JSON names them, in the order of the form's fieldsets.
  const kSides = ['user', 'enemy'];
  const kCaptions = ['Ваш боец', 'Противник'];
  const kFaultSides = {user: 'ваш боец', enemy: 'противник'};

  // What the page remembers between visits; a browser that keeps nothing just forgets.
  const remembered = {
    get: (key) => {
      try {
        return localStorage.getItem(`duelcalc.${key}`);
      } catch {
        return null;
      }
    },
    set: (key, value) => {
      try {
        if (value === null) localStorage.removeItem(`duelcalc.${key}`);
        else localStorage.setItem(`duelcalc.${key}`, value);
      } catch {
        // nothing to remember it in
      }
    },
  };

  let ask = null;        // the module's door, once it has loaded
  let catalogue = null;  // {fields, sources, example}, from the module
  let shown = null;      // the last valid setup, as the module writes one: {code, user, enemy}
  const controls = [[], []];   // each side's fields, in the order of the catalogue's
  const faults = [[], []];     // and what is wrong with each number
  const optionsOf = [[], []];  // for each side and item field, each entry's option, by number
  const namesOf = [];          // for each item field, each entry's name, by number

  // --- The module's calls. A setup goes in as its numbers: the user's, then the enemy's. ---

  const numbersOf = (setup) => Int16Array.from([...setup.user, ...setup.enemy]);
  const readLink = (text) => ask('read_link', text);

  // --- The form. ---

  function buildForm() {
    catalogue.fields.forEach((field, f) => {
      if (!field.menu) return;
      namesOf[f] = [];
      for (const group of field.menu) {
        for (const entry of group.entries) namesOf[f][entry.number] = entry.name;
      }
    });
    for (const side of [0, 1]) {
      const fieldset = $(`fighter-${side}`);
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
        }
        control.id = id;
        const fault = document.createElement('span');
        fault.className = 'fault';
        fault.id = `${id}-fault`;
        control.setAttribute('aria-describedby', fault.id);
        faults[side][f] = fault;
        control.addEventListener('input', changed);
        box.append(label, control, fault);
        (field.menu ? fieldset : values).append(box);
        controls[side][f] = control;
      });
    }
  }

  function putSetup(setup) {
    kSides.forEach((key, side) => setup[key].forEach((n, f) => {
      controls[side][f].value = String(n);
    }));
  }

  const signed = (x) => String(x).replace('-', '−');

  // A whole number in the field's range, as typed; else what is wrong with it.
  function readValue(text, field) {
    const trimmed = text.trim().replace(/^[\u2212\u2013]/, '-');
    if (trimmed === '') return {fault: 'Введите число.'};
    if (!/^[-+]?\d+$/.test(trimmed)) return {fault: 'Нужно целое число, только цифры.'};
    const value = Number(trimmed);
    if (value < field.lowest || value > field.highest) {
      return {fault: `Число должно быть от ${signed(field.lowest)} до ${signed(field.highest)}.`};
    }
    return {value};
  }

  // The form's setup, or null while a field is not a valid number; each field says what is wrong.
  function formSetup() {
    const setup = {user: [], enemy: []};
    let valid = true;
    kSides.forEach((key, side) => {
      controls[side].forEach((control, f) => {
        const field = catalogue.fields[f];
        if (field.menu) {
          setup[key].push(Number(control.value));
          return;
        }
        const read = readValue(control.value, field);
        put(faults[side][f], read.fault ?? '');
        const invalid = read.fault ? 'true' : 'false';
        if (control.getAttribute('aria-invalid') !== invalid) control.setAttribute('aria-invalid', invalid);
        valid &&= !read.fault;
        setup[key].push(read.value ?? 0);
      });
    });
    return valid ? setup : null;
  }

  // Sets a text only where it changes, which spares the page's layout the rest.
  function put(node, text) {
    if (node.textContent !== text) node.textContent = text;
  }

  // For each side, a row for each source in its order (the items in the order they are scored,
  // then the comparisons) and one for each total, built once: a change puts new texts in them.
  const rows = [[], []];
  const decision = document.createElement('p');
  decision.id = 'decision';
  function buildBreakdown() {
    const tables = [0, 1].map((side) => {
      const table = document.createElement('table');
      table.createCaption().textContent = kCaptions[side];
      const add = (name, className) => {
        const tr = table.insertRow();
        if (className) tr.className = className;
        const th = document.createElement('th');
        th.scope = 'row';
        th.textContent = name;
        tr.append(th);
        return {head: th, value: tr.insertCell()};
      };
      catalogue.sources.forEach((source, s) => {
        if (source.field === null && !rows[side].items) rows[side].items = add('После предметов', 'total');
        rows[side][s] = add(source.name);
      });
      rows[side].total = add('Всего', 'total');
      return table;
    });
    breakdown.replaceChildren(...tables, decision);
  }

  function showBreakdown(result, setup) {
    kSides.forEach((key, side) => {
      const {additions, shown: totals} = result[key];
      catalogue.sources.forEach((source, s) => {
        const added = additions.find((a) => a.index === s);
        put(rows[side][s].value, added ? added.shown : '—');
        if (source.field !== null) {
          put(rows[side][s].head, `${source.name}: ${namesOf[source.field][setup[key][source.field]]}`);
        }
      });
      put(rows[side].items.value, totals.items);
      put(rows[side].total.value, totals.score);
    });
    put(decision, result.verdict);
  }

  // Each option ends with the probability it would give; on the user's lists the best are starred.
  function showOptions(figures) {
    if (!figures) {
      for (const options of optionsOf.flat()) {
        for (const entry of options ?? []) {
          if (entry && entry.label.data !== entry.name) entry.label.data = entry.name;
        }
      }
      return;
    }
    kSides.forEach((key, side) => {
      for (const list of figures[key]) {
        const options = optionsOf[side][list.field];
        const all = list.options.map((o) => o.probability);
        const best = side === 0 && Math.max(...all) !== Math.min(...all) ? Math.max(...all) : null;
        for (const {number, probability: figure} of list.options) {
          const entry = options[number];
          const text = `${figure === best ? '★ ' : ''}${entry.name} — ${figure}%`;
          if (entry.label.data !== text) entry.label.data = text;
        }
      }
    });
  }

  function showFragment() {
    if (shown && !views.planner.hidden) history.replaceState(null, '', `#${shown.code}`);
  }

  function update() {
    const setup = formSetup();
    const result = setup && ask('evaluate', numbersOf(setup));
    // The console plays only a setup that the form shows.
    toConsole.disabled = !result;
    if (!result) {
      probability.textContent = '—';
      resultNote.textContent = 'Исправьте отмеченные поля: пока они неверны, результата нет.';
      showOptions(null);
      breakdown.hidden = true;
      exampleNote.hidden = true;
      return;
    }
    shown = {code: result.code, ...setup};
    probability.textContent = `${result.probability}%`;
    resultNote.textContent = '';
    showOptions(ask('options', numbersOf(setup)));
    showBreakdown(result, setup);
    breakdown.hidden = false;
    exampleNote.hidden = result.code !== catalogue.example.code;
    // The address and the memory follow once the change is on the screen.
    if (!keeping) {
      keeping = setTimeout(() => {
        keeping = 0;
        showFragment();
        remembered.set('setup', shown.code);
      });
    }
  }
  let keeping = 0;

  function changed() {
    linkFault.hidden = true;
    copied.textContent = '';
    update();
  }

  function faultText(read, what) {
    const where = read.field === null ? '' :
      ` (${kFaultSides[read.side]}, ${catalogue.fields[read.field].name})`;
    return `${what}: ${read.fault}${where}.`;
  }

  // Opens a link's or a code's setup; one that is no setup leaves a message, and `otherwise`.
  function open(text, what, otherwise) {
    const read = readLink(text);
    linkFault.hidden = read.fault === null;
    if (read.fault !== null) linkFault.textContent = faultText(read, what);
    putSetup(read.setup ?? otherwise);
    update();
    return read.fault === null;
  }

  // --- The views. ---

  function show(name) {
    for (const [key, section] of Object.entries(views)) {
      section.hidden = key !== name;
      switches[key].setAttribute('aria-pressed', String(key === name));
    }
    remembered.set('view', name);
    if (name === 'planner') {
      showFragment();
    } else {
      history.replaceState(null, '', location.pathname + location.search);
    }
    document.dispatchEvent(new CustomEvent('duelcalc-view', {detail: {view: name}}));
  }

  switches.console.addEventListener('click', () => show('console'));
  switches.planner.addEventListener('click', () => show('planner'));

  // What to start on: a link's setup, else the last view with the last setup; a first visit
  // without a link opens on the console.
  const linked = location.hash.length > 1;
  if (linked || remembered.get('view') === 'planner') show('planner');

  document.addEventListener('duelcalc-ready', (event) => {
    ask = event.detail.ask;
    catalogue = ask('catalogue');
    buildForm();
    buildBreakdown();
    if (linked) {
      open(location.hash, 'Ссылка не открылась', catalogue.example) ||
          (linkFault.textContent += ' Открыт пример.');
    } else {
      const last = remembered.get('setup');
      const read = last && readLink(last);
      putSetup(read && read.fault === null ? read.setup : catalogue.example);
      update();
    }
    offerConsoleDuel();
    performance.mark('planner-ready');
  }, {once: true});

  window.addEventListener('hashchange', () => {
    const link = location.hash;
    if (!ask || link.length <= 1) return;
    open(link, 'Ссылка не открылась', catalogue.example) || (linkFault.textContent += ' Открыт пример.');
    show('planner');
  });

  $('swap').addEventListener('click', () => {
    controls[0].forEach((control, f) => {
      [control.value, controls[1][f].value] = [controls[1][f].value, control.value];
    });
    changed();
  });

  $('reset').addEventListener('click', () => {
    putSetup(catalogue.example);
    changed();
    clearTimeout(keeping);
    keeping = 0;
    showFragment();
    remembered.set('setup', null);
  });

  // The console plays the setup's answers as typed lines, classes and types included.
  toConsole.addEventListener('click', () => {
    if (!shown) return;
    const {lines} = ask('answers', numbersOf(shown));
    show('console');
    document.dispatchEvent(new CustomEvent('duelcalc-play', {detail: {lines}}));
  });

  // A page opened from a file has an address nobody else can open: there, the code alone.
  const copyButton = $('copy');
  if (onFile) copyButton.textContent = 'Скопировать код';
  copyButton.addEventListener('click', async () => {
    if (!shown) return;
    const text = onFile ? shown.code : `${location.href.split('#')[0]}#${shown.code}`;
    try {
      await navigator.clipboard.writeText(text);
      copied.textContent = onFile ? `Код скопирован: ${text}` : 'Ссылка скопирована.';
    } catch {
      copied.textContent = `Скопируйте сами: ${text}`;
    }
  });

  function openTyped() {
    if (codeField.value.trim() === '') return;
    if (open(codeField.value.trim(), 'Не открылось', shown ?? catalogue.example)) codeField.value = '';
  }
  $('open').addEventListener('click', openTyped);
  codeField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') openTyped();
  });

  // At the console's result, a link that opens the duel typed there in the planner.
  let consoleLines = null;  // the console's duel at its result
  let consoleSetup = null;  // and its setup
  function offerConsoleDuel() {
    consoleSetup = ask && consoleLines ? ask('from_dialogue', consoleLines.map((l) => `${l}\n`).join('')).setup : null;
    toPlanner.hidden = !consoleSetup;
    if (consoleSetup) toPlanner.href = `#${consoleSetup.code}`;
  }
  document.addEventListener('duelcalc-result', (event) => {
    consoleLines = event.detail.lines;
    offerConsoleDuel();
  });
  toPlanner.addEventListener('click', (event) => {
    event.preventDefault();
    linkFault.hidden = true;
    show('planner');
    putSetup(consoleSetup);
    update();
  });
})();
