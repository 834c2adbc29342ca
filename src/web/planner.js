'use strict';
// The planner: every answer of a duel in one form, and the result at once. All it shows comes from
// the module, as JSON: the catalogue for the form, a setup's result with the words for it, what
// each item would do in its place, the best set, the strongest answer and the distances to the
// next bands, a link's reading, the dialogue's answers for a setup and the setup of a dialogue.
// The page only lays them out. The whole setup also lives in the address's fragment, "#" and the
// setup's code, so that the address opens it again, and each entry of the browser's history holds
// the setup it shows, so that Back undoes a step.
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
  const was = $('was');  // the result before the last edit, where that changed it
  const bandDistance = $('band-distance');
  const bestText = $('best-text');
  const bestButton = $('best-set');
  const answerText = $('answer-text');
  const answerButton = $('strongest-answer');
  const resultNote = $('result-note');
  const linkFault = $('link-fault');
  const exampleNote = $('example-note');
  const breakdown = $('breakdown');
  const copyButton = $('copy');
  const copied = $('copied');
  const copyText = $('copy-text');
  const codeField = $('code');
  const codeFault = $('code-fault');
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
  let ready = false;     // and the form built and filled from it: before, no control works
  let catalogue = null;  // {fields, sources, example}, from the module
  let shown = null;      // the last valid setup, as the module writes one: {code, user, enemy}
  const controls = [[], []];   // each side's fields, in the order of the catalogue's
  const faults = [[], []];     // and what is wrong with each number
  const optionsOf = [[], []];  // for each side and item field, each entry's option, by number
  const listsOf = [[], []];    // and its list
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
          listsOf[side].push(control);
        }
        control.id = id;
        const fault = document.createElement('span');
        fault.className = 'fault';
        fault.id = `${id}-fault`;
        control.setAttribute('aria-describedby', fault.id);
        faults[side][f] = fault;
        control.addEventListener('input', () => changed('edit'));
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

  // Each option: the entry's name, then what picking it would do, and ★ on the user's best. The
  // figures always show in full: where they and the name do not fit in the closed list, the name
  // is shortened with "…". On paper every name is whole.
  let figures = null;            // the module's figures for every option, null while none show
  const room = [Infinity, Infinity];  // the width each side's lists show their text in
  const printing = matchMedia('print');
  // Printing says so before the paper's layout, where the print media may not match yet.
  let onPaper = false;
  const paper = (printed) => {
    onPaper = printed;
    showOptions(figures);
  };
  addEventListener('beforeprint', () => paper(true));
  addEventListener('afterprint', () => paper(false));
  printing.addEventListener('change', () => showOptions(figures));
  const measure = document.createElement('canvas').getContext('2d');
  const widths = new Map();      // the width of each text measured, in the lists' font
  let measuredIn = '';
  const width = (text) => {
    let found = widths.get(text);
    if (found === undefined) widths.set(text, found = measure.measureText(text).width);
    return found;
  };
  function fitted(name, tail, space) {
    if (onPaper || printing.matches || space === Infinity || width(name) + width(tail) <= space) return name;
    let [fits, over] = [0, name.length];  // the longest beginning of the name that fits, by halves
    while (over - fits > 1) {
      const middle = (fits + over) >> 1;
      if (width(`${name.slice(0, middle).trimEnd()}…`) + width(tail) <= space) fits = middle; else over = middle;
    }
    return `${name.slice(0, Math.max(fits, 1)).trimEnd()}…`;
  }

  function showOptions(shown) {
    figures = shown;
    kSides.forEach((key, side) => {
      // A pixel or two to spare: the font's drawing and the canvas's measure may differ a little.
      const space = room[side] - 2;
      optionsOf[side].forEach((options, f) => {
        const list = shown?.[key].find((l) => l.field === f);
        for (const [i, entry] of options.entries()) {
          if (!entry) continue;
          const option = list?.options[i - list.options[0].number];
          const tail = option ? ` — ${option.figures}${option.star ? ' ★' : ''}` : '';
          const text = option ? fitted(entry.name, tail, space) + tail : entry.name;
          if (entry.label.data !== text) entry.label.data = text;
        }
      });
    });
  }

  // A side's lists all take the width of its fieldset.
  const sized = new ResizeObserver(() => {
    listsOf.forEach((lists, side) => {
      const list = lists[0];
      const style = getComputedStyle(list);
      // The canvas takes no line height in its font.
      const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      if (font !== measuredIn) widths.clear();
      measure.font = measuredIn = font;
      room[side] = list.clientWidth ? list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) : Infinity;
    });
    showOptions(figures);
  });

  // The best set and the strongest answer, each with the setup that puts it on, and the distances.
  let plan = null;
  function showPlan(shown) {
    plan = shown;
    put(bandDistance, shown ? shown.distance : '—');
    put(bestText, shown ? shown.best.text : 'Лучший комплект: —');
    put(answerText, shown ? shown.answer.text : 'Сильнейший ответ противника: —');
    bestButton.disabled = !shown?.best.setup;
    answerButton.disabled = !shown?.answer.setup;
  }

  // After an edit, the result it changed from, until the next edit.
  let lastProbability = null;
  function showChange(now) {
    const before = lastProbability;
    put(was, before !== null && now !== null && before !== now ? `${before}% → ` : '');
    if (now !== null) lastProbability = now;
  }

  // --- The browser's history and the page's memory. ---
  //
  // Each entry of the history holds the setup it shows, {code}, and in the planner the address
  // is "#" and that code. How update() puts a setup it shows there, and into the memory, depends
  // on what brought it:
  //   'edit'      a single field: in place of the current entry, just after it is shown;
  //   'step'      a change of the setup as a whole, as a button makes it: an entry of its own,
  //               unless it changes nothing;
  //   'reset'     a step that forgets the remembered setup;
  //   'link'      a link from the address, in the entry the browser made for it;
  //   'restore'   Back or Forward: the entry holds it already;
  //   'fallback'  what a broken link shows instead: the address and the memory stay as they were;
  //   'start'     the remembered setup or the example, at the start.
  // The memory follows the player's own changes: all but the last two.
  let edited = null;   // an edit's code, not yet in the history
  let stepDue = false;  // a step left a field invalid, as a swap can: the next valid setup is one

  // The address for a setup: "#" and its code in the planner, none in the console.
  const address = (code) => (views.planner.hidden ? location.pathname + location.search : `#${code}`);

  function keep(how) {
    if (how === 'edit' && stepDue) how = 'step';
    stepDue = false;
    if (how === 'edit') {
      if (edited === null) setTimeout(keepEdit);
      edited = shown.code;
      return;
    }
    keepEdit();  // an edit before the step keeps its own entry
    const {code} = shown;
    if ((how === 'step' || how === 'reset') && code !== history.state?.code) {
      history.pushState({code}, '', address(code));
    } else if (how !== 'restore' && how !== 'fallback') {
      history.replaceState({code}, '', address(code));
    }
    if (how === 'reset') remembered.set('setup', null);
    if (how === 'step' || how === 'link' || how === 'restore') remembered.set('setup', code);
  }

  function keepEdit() {
    if (edited === null) return;
    history.replaceState({code: edited}, '', address(edited));
    remembered.set('setup', edited);
    edited = null;
  }

  // Scores the form's setup and shows it, or what is wrong with it; `how` says what brought the
  // change (see keep), a step where nothing says otherwise.
  function update(how = 'step') {
    const setup = formSetup();
    const result = setup && ask('evaluate', numbersOf(setup));
    // The console plays, and the link copies, only a setup that the form shows.
    toConsole.disabled = !result;
    copyButton.disabled = !result;
    if (!result) {
      stepDue ||= how === 'step';
      probability.textContent = '—';
      showChange(null);
      resultNote.textContent = 'Исправьте отмеченные поля: пока они неверны, результата нет.';
      showOptions(null);
      showPlan(null);
      breakdown.hidden = true;
      exampleNote.hidden = true;
      return;
    }
    shown = {code: result.code, ...setup};
    probability.textContent = `${result.probability}%`;
    showChange(result.probability);
    resultNote.textContent = '';
    const numbers = numbersOf(setup);
    showOptions(ask('options', numbers));
    showPlan(ask('plan', numbers));
    showBreakdown(result, setup);
    breakdown.hidden = false;
    exampleNote.hidden = result.code !== catalogue.example.code;
    keep(how);
  }

  // The messages of the last change go with the next.
  function quiet() {
    linkFault.hidden = true;
    put(codeFault, '');
    put(copied, '');
    copyText.hidden = true;
  }

  // A change by the player.
  function changed(how = 'step') {
    quiet();
    update(how);
  }

  // Puts a whole setup on the form, as one step of the history.
  function putOn(setup) {
    putSetup(setup);
    changed('step');
  }

  // The best set on the user, the strongest answer on the enemy.
  // Once a set is on, its button is disabled; the focus goes to the line that says so, not lost.
  const putOnFrom = (button, text, which) => button.addEventListener('click', () => {
    if (!ready || !plan?.[which].setup) return;
    putOn(plan[which].setup);
    if (button.disabled) text.focus();
  });
  putOnFrom(bestButton, bestText, 'best');
  putOnFrom(answerButton, answerText, 'answer');

  function faultText(read, what) {
    const where = read.field === null ? '' :
      ` (${kFaultSides[read.side]}, ${catalogue.fields[read.field].name})`;
    return `${what}: ${read.fault}${where}.`;
  }

  // Opens the address's link, at the start or when the open page is sent to another. A broken
  // one says so at the top, in view, and what it shows instead: the remembered setup, else the
  // example.
  function openAddress() {
    const read = readLink(location.hash);
    if (read.fault === null) {
      linkFault.hidden = true;
      putSetup(read.setup);
      update('link');
      return;
    }
    const last = remembered.get('setup');
    const kept = last && readLink(last);
    const lastShown = kept && kept.fault === null;
    linkFault.textContent = `${faultText(read, 'Ссылка не открылась')} ` +
        (lastShown ? 'Открыт ваш последний поединок.' : 'Открыт пример.');
    linkFault.hidden = false;
    putSetup(lastShown ? kept.setup : catalogue.example);
    update('fallback');
    history.replaceState({code: shown.code, fault: linkFault.textContent}, '');
    scrollTo(0, 0);
  }

  // Back or Forward: the entry's setup again, and its link's message if it had one. An entry
  // without a setup is a link just followed in the open page.
  function restore(state) {
    edited = null;  // the history has moved on from the entry it was for
    quiet();
    const read = state?.code ? readLink(state.code) : null;
    if (!read || read.fault !== null) {
      openAddress();
    } else {
      if (state.fault) linkFault.textContent = state.fault;
      linkFault.hidden = !state.fault;
      putSetup(read.setup);
      update('restore');
    }
    show('planner');
  }

  // --- The views. ---

  function show(name) {
    for (const [key, section] of Object.entries(views)) {
      section.hidden = key !== name;
      switches[key].setAttribute('aria-pressed', String(key === name));
    }
    remembered.set('view', name);
    // The planner's address names its setup, the console's none; the entry stays the same.
    if (name === 'console') {
      history.replaceState(history.state, '', address());
    } else if (shown && !location.hash) {
      history.replaceState(history.state, '', address(shown.code));
    }
    document.dispatchEvent(new CustomEvent('duelcalc-view', {detail: {view: name}}));
  }

  switches.console.addEventListener('click', () => show('console'));
  switches.planner.addEventListener('click', () => show('planner'));

  // What to start on, chosen before anything is drawn (both views start hidden): a link's setup,
  // else the last view with the last setup; a first visit without a link opens the form.
  // The planner shows nothing (aria-busy) until its form is built and filled.
  show(location.hash.length > 1 || remembered.get('view') !== 'console' ? 'planner' : 'console');

  document.addEventListener('duelcalc-ready', (event) => {
    ask = event.detail.ask;
    catalogue = ask('catalogue');
    buildForm();
    buildBreakdown();
    for (const lists of listsOf) sized.observe(lists[0]);
    if (location.hash.length > 1) {
      openAddress();
    } else {
      const last = remembered.get('setup');
      const read = last && readLink(last);
      putSetup(read && read.fault === null ? read.setup : catalogue.example);
      update('start');
    }
    offerConsoleDuel();
    ready = true;
    views.planner.removeAttribute('aria-busy');
    performance.mark('planner-ready');
  }, {once: true});

  // Back and Forward, and a link followed or typed in the address of the open page.
  window.addEventListener('popstate', (event) => ready && restore(event.state));

  $('swap').addEventListener('click', () => {
    if (!ready) return;
    controls[0].forEach((control, f) => {
      [control.value, controls[1][f].value] = [controls[1][f].value, control.value];
    });
    changed('step');
  });

  $('reset').addEventListener('click', () => {
    if (!ready) return;
    putSetup(catalogue.example);
    changed('reset');
  });

  // The console plays the setup's answers as typed lines, classes and types included.
  toConsole.addEventListener('click', () => {
    if (!ready || toConsole.disabled) return;
    const {lines} = ask('answers', numbersOf(shown));
    show('console');
    document.dispatchEvent(new CustomEvent('duelcalc-play', {detail: {lines}}));
  });

  // A page opened from a file has an address nobody else can open: there, the code alone.
  if (onFile) copyButton.textContent = 'Скопировать код';
  copyButton.addEventListener('click', async () => {
    if (!ready || copyButton.disabled) return;
    const text = onFile ? shown.code : `${location.href.split('#')[0]}#${shown.code}`;
    copyText.hidden = true;
    try {
      await navigator.clipboard.writeText(text);
      copied.textContent = onFile ? `Код скопирован: ${text}` : 'Ссылка скопирована.';
    } catch {
      // Where the browser refuses, the text in a field of its own, selected for copying.
      copied.textContent = 'Скопируйте сами:';
      copyText.value = text;
      copyText.hidden = false;
      copyText.select();
    }
  });

  // A code or a link typed or pasted: its setup as a step; one that is no setup says why beside
  // the field and leaves the form as it is.
  function openTyped() {
    const text = codeField.value.trim();
    if (!ready || text === '') return;
    const read = readLink(text);
    if (read.fault !== null) {
      codeFault.textContent = faultText(read, 'Не открылось');
      return;
    }
    codeField.value = '';
    putOn(read.setup);
  }
  $('open').addEventListener('click', openTyped);
  codeField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') openTyped();
  });
  codeField.addEventListener('input', () => put(codeFault, ''));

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
    if (!consoleSetup) return;
    show('planner');
    putOn(consoleSetup);
  });
})();
