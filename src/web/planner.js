'use strict';
// The planner: every answer of a duel in one form, and the result at once. The numbers all come
// from the core in the module the console runs: the scores and the reason for them, the result
// each item would give in its place, the link's reading, the dialogue's answers for a setup and
// the setup of a dialogue. The page only lays them out. The whole setup also lives in the
// address's fragment, "#v1/" and both fighters' 15 numbers, so that the address opens it again.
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
  const onFile = location.protocol === 'file:';

  const kSides = ['Ваш боец', 'Противник'];
  const kFaultSides = ['ваш боец', 'противник'];
  const kFields = 15;
  const kFirstItem = 6;
  const kFirstComparison = 9;  // the Source of the strength comparison; items come before it
  const kDecisions = {equal: 0, noEnemyScore: 1, noUserScore: 2, bands: 3};
  const kNoVersion = 1;  // the LinkFault of a text that is no v1 setup at all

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

  // The core's texts are Windows-1251, as the dialogue's; so are the lines typed in the console.
  const decoder = new TextDecoder('windows-1251');
  const {encode} = duelcalcConsole;

  let core = null;       // the module, once loaded
  let catalogue = null;  // {fields, sources, faults}, from the core
  let example = null;    // the worked example's 30 numbers
  let shown = null;      // the last valid setup's 30 numbers: the user's 15, then the enemy's
  const controls = [[], []];  // each side's 15 fields, in the order of the setup
  const faults = [[], []];    // and what is wrong with each, for the six numbers
  const optionsOf = [[], []]; // for each side and item field, its options' texts and names

  // --- The core's calls: a setup's 30 numbers go in and come out through module memory. ---

  function writeSetup(numbers) {
    core.HEAP16.set(numbers, core._duelcalc_setup() >> 1);
  }
  function readSetup() {
    const at = core._duelcalc_setup() >> 1;
    return Array.from(core.HEAP16.subarray(at, at + 2 * kFields));
  }
  function writeText(data) {
    // The call may grow the module's memory, which leaves an earlier view of it empty.
    const at = core._duelcalc_text(data.length);
    core.HEAPU8.set(data, at);
  }

  function evaluate(numbers) {
    writeSetup(numbers);
    const size = core._duelcalc_evaluate();
    if (size === 0) return null;
    const at = core._duelcalc_evaluation() >> 3;
    const v = Array.from(core.HEAPF64.subarray(at, at + size));
    const additions = [];
    for (let i = 11; i < 11 + 4 * v[10]; i += 4) {
      additions.push({source: v[i], side: v[i + 1], number: v[i + 2], amount: v[i + 3]});
    }
    return {probability: v[0], items: [v[1], v[2]], totals: [v[3], v[4]], decision: v[5],
      quotient: v[6], band: {lower: v[7], upper: v[8], own: v[9] === 1}, additions};
  }

  // For each side, item field and entry, the probability it gives in its place.
  function optionPercentages(numbers) {
    writeSetup(numbers);
    const size = core._duelcalc_options();
    const at = core._duelcalc_percentages();
    return core.HEAPU8.slice(at, at + size);
  }

  function readLink(text) {
    writeText(new TextEncoder().encode(text));
    const at = core._duelcalc_read_link() >> 2;
    const [fault, side, field] = core.HEAP32.subarray(at, at + 3);
    return fault === 0 ? {numbers: readSetup()} : {fault, side, field};
  }

  function dialogueSetup(typed) {
    writeText(encode(typed.map((l) => l + '\n').join('')));
    return core._duelcalc_from_dialogue() === 1 ? readSetup() : null;
  }

  function dialogueAnswers(numbers) {
    writeSetup(numbers);
    const count = core._duelcalc_answers();
    const at = core._duelcalc_answer_numbers() >> 1;
    return Array.from(core.HEAP16.subarray(at, at + count), String);
  }

  function exampleSetup() {
    core._duelcalc_example();
    return readSetup();
  }

  // F name lowest highest, then its G group and I number name lines; S name field; L text.
  function readCatalogue() {
    const at = core._duelcalc_catalogue();
    const text = decoder.decode(core.HEAPU8.subarray(at, at + core._duelcalc_catalogue_size()));
    const result = {fields: [], sources: [], faults: []};
    let group = null;
    for (const line of text.split('\n').filter((l) => l)) {
      const [kind, ...columns] = line.split('\t');
      const field = result.fields[result.fields.length - 1];
      if (kind === 'F') {
        result.fields.push({name: columns[0], lowest: Number(columns[1]),
          highest: Number(columns[2]), entries: [], groups: []});
        group = null;
      } else if (kind === 'G') {
        group = {name: columns[0], entries: []};
        field.groups.push(group);
      } else if (kind === 'I') {
        const entry = {number: Number(columns[0]), name: columns[1]};
        field.entries.push(entry);
        if (group) group.entries.push(entry);
        else field.groups.push({name: null, entries: [entry]});  // outside every group
      } else if (kind === 'S') {
        result.sources.push({name: columns[0], field: Number(columns[1])});
      } else if (kind === 'L') {
        result.faults.push(columns[0]);
      }
    }
    return result;
  }

  // --- The form. ---

  function buildForm() {
    for (const side of [0, 1]) {
      const fieldset = $(`fighter-${side}`);
      const values = document.createElement('div');  // the six numbers, two to a row on a phone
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
        if (f < kFirstItem) {
          control = document.createElement('input');
          control.type = 'text';
          control.inputMode = 'numeric';
          control.autocomplete = 'off';
          control.spellcheck = false;
        } else {
          control = document.createElement('select');
          const options = [];
          for (const group of field.groups) {
            const parent = group.name === null ? control : document.createElement('optgroup');
            if (parent !== control) {
              parent.label = group.name;
              control.append(parent);
            }
            for (const entry of group.entries) {
              const option = new Option(entry.name, String(entry.number));
              parent.append(option);
              options[entry.number - field.lowest] = {label: option.firstChild, name: entry.name};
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
        (f < kFirstItem ? values : fieldset).append(box);
        controls[side][f] = control;
      });
    }
  }

  function putSetup(numbers) {
    numbers.forEach((n, i) => {
      controls[Math.floor(i / kFields)][i % kFields].value = String(n);
    });
  }

  // A whole number from -32768 to 32767, as typed; else what is wrong with it.
  function readValue(text) {
    const trimmed = text.trim().replace(/^[\u2212\u2013]/, '-');
    if (trimmed === '') return {fault: 'Введите число.'};
    if (!/^[-+]?\d+$/.test(trimmed)) return {fault: 'Нужно целое число, только цифры.'};
    const value = Number(trimmed);
    if (value < -32768 || value > 32767) return {fault: 'Число должно быть от −32768 до 32767.'};
    return {value};
  }

  // The form's setup, or null while a field is not a valid number; each field says what is wrong.
  function formSetup() {
    const numbers = [];
    let valid = true;
    for (const side of [0, 1]) {
      controls[side].forEach((control, f) => {
        if (f >= kFirstItem) {
          numbers.push(Number(control.value));
          return;
        }
        const read = readValue(control.value);
        put(faults[side][f], read.fault ?? '');
        const invalid = read.fault ? 'true' : 'false';
        if (control.getAttribute('aria-invalid') !== invalid) control.setAttribute('aria-invalid', invalid);
        valid &&= !read.fault;
        numbers.push(read.value ?? 0);
      });
    }
    return valid ? numbers : null;
  }

  const decimal = (x, digits) => x.toFixed(digits).replace('.', ',').replace('-', '−');
  const amount = (x) => (x < 0 ? '' : '+') + decimal(x, 1);
  const limit = (x) => String(x).replace('.', ',');

  // Sets a text only where it changes, which spares the page's layout the rest.
  function put(node, text) {
    if (node.textContent !== text) node.textContent = text;
  }

  // For each side, a row for each Source in its order (the items in the order they are scored,
  // then the comparisons) and one for each total, built once: a change puts new texts in them.
  const rows = [[], []];
  const decision = document.createElement('p');
  decision.id = 'decision';
  function buildBreakdown() {
    const tables = [0, 1].map((side) => {
      const table = document.createElement('table');
      table.createCaption().textContent = kSides[side];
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
        if (s === kFirstComparison) rows[side].items = add('После предметов', 'total');
        rows[side][s] = add(source.name);
      });
      rows[side].total = add('Всего', 'total');
      return table;
    });
    breakdown.replaceChildren(...tables, decision);
  }

  // The band, with the limits it holds: below 1 a band holds its lower limit, from 1 up its upper
  // one, and the band from 1 to 1.2 both.
  function bandText({lower, upper}) {
    if (upper === 0) return `больше ${limit(lower)}`;
    if (lower === 0) return `меньше ${limit(upper)}`;
    if (lower === 1 && upper === 1.2) return 'от 1 до 1,2 включительно';
    if (lower >= 1) return `больше ${limit(lower)}, до ${limit(upper)} включительно`;
    return `от ${limit(lower)} включительно до ${limit(upper)}`;
  }

  function showBreakdown(result, numbers) {
    for (const side of [0, 1]) {
      const mine = result.additions.filter((a) => a.side === side);
      catalogue.sources.forEach((source, s) => {
        const added = mine.filter((a) => a.source === s);
        put(rows[side][s].value, added.length ? amount(added.reduce((sum, a) => sum + a.amount, 0)) : '—');
        if (source.field < 0) return;
        const number = numbers[side * kFields + source.field];
        const entry = catalogue.fields[source.field].entries.find((e) => e.number === number);
        put(rows[side][s].head, `${source.name}: ${entry.name}`);
      });
      put(rows[side].items.value, decimal(result.items[side], 1));
      put(rows[side].total.value, decimal(result.totals[side], 1));
    }
    const [Y, E] = result.totals.map((t) => decimal(t, 1));
    const percent = `${result.probability}%`;
    let text;
    switch (result.decision) {
      case kDecisions.equal:
        text = `Очки равны (${Y} и ${E}): ${percent}, без отношения очков.`;
        break;
      case kDecisions.noEnemyScore:
        text = `У противника 0 очков: ${percent}, без отношения очков.`;
        break;
      case kDecisions.noUserScore:
        text = `У вашего бойца 0 очков, у противника ${E}: ${percent}, без отношения очков.`;
        break;
      default:
        text = `Отношение очков ${Y} / ${E} = ${decimal(result.quotient, 4)}. ` +
            `Оно в полосе ${bandText(result.band)}: ${percent}.` +
            (result.band.own ? '' : ' Своего процента у этой полосы нет, она берет процент полосы ниже.');
    }
    put(decision, text);
  }

  // Each option ends with the probability it would give; on the user's lists the best are starred.
  function showOptions(percentages) {
    let next = 0;
    for (const side of [0, 1]) {
      for (let f = kFirstItem; f < kFields; ++f) {
        const options = optionsOf[side][f];
        const mine = percentages && percentages.subarray(next, next + options.length);
        next += options.length;
        const best = mine && side === 0 && Math.max(...mine) !== Math.min(...mine) ?
          Math.max(...mine) : null;
        options.forEach((entry, i) => {
          const text = !mine ? entry.name : `${mine[i] === best ? '★ ' : ''}${entry.name} — ${mine[i]}%`;
          if (entry.label.data !== text) entry.label.data = text;
        });
      }
    }
  }

  const codeOf = (numbers) => `v1/${numbers.slice(0, kFields).join(',')}/${numbers.slice(kFields).join(',')}`;

  function showFragment() {
    if (shown && !views.planner.hidden) history.replaceState(null, '', `#${codeOf(shown)}`);
  }

  const toConsole = $('to-console');

  function update() {
    const numbers = formSetup();
    const result = numbers && evaluate(numbers);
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
    shown = numbers;
    probability.textContent = `${result.probability}%`;
    resultNote.textContent = '';
    showOptions(optionPercentages(numbers));
    showBreakdown(result, numbers);
    breakdown.hidden = false;
    exampleNote.hidden = codeOf(numbers) !== codeOf(example);
    // The address and the memory follow once the change is on the screen.
    if (!keeping) {
      keeping = setTimeout(() => {
        keeping = 0;
        showFragment();
        remembered.set('setup', codeOf(shown));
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
    const where = read.fault === kNoVersion ? '' :
      ` (${kFaultSides[read.side]}, ${catalogue.fields[read.field].name})`;
    return `${what}: ${catalogue.faults[read.fault]}${where}.`;
  }

  // Opens a link's or a code's setup; one that is no setup leaves a message, and `otherwise`.
  function open(text, what, otherwise) {
    const read = readLink(text);
    linkFault.hidden = !read.fault;
    if (read.fault) linkFault.textContent = faultText(read, what);
    putSetup(read.numbers ?? otherwise);
    update();
    return !read.fault;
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
      $('line').focus();
    }
  }

  switches.console.addEventListener('click', () => show('console'));
  switches.planner.addEventListener('click', () => show('planner'));

  // What to start on: a link's setup, else the last view with the last setup; a first visit
  // without a link opens on the console.
  const linked = location.hash.length > 1;
  if (linked || remembered.get('view') === 'planner') show('planner');

  function start(module) {
    core = module;
    catalogue = readCatalogue();
    example = exampleSetup();
    buildForm();
    buildBreakdown();
    if (linked) {
      open(location.hash, 'Ссылка не открылась', example) ||
          (linkFault.textContent += ' Открыт пример.');
    } else {
      const last = remembered.get('setup');
      const read = last && readLink(last);
      putSetup(read && !read.fault ? read.numbers : example);
      update();
    }
    performance.mark('planner-ready');
  }

  window.addEventListener('hashchange', () => {
    const link = location.hash;
    if (!core || link.length <= 1) return;
    open(link, 'Ссылка не открылась', example) || (linkFault.textContent += ' Открыт пример.');
    show('planner');
  });

  $('swap').addEventListener('click', () => {
    for (let f = 0; f < kFields; ++f) {
      [controls[0][f].value, controls[1][f].value] = [controls[1][f].value, controls[0][f].value];
    }
    changed();
  });

  $('reset').addEventListener('click', () => {
    putSetup(example);
    changed();
    clearTimeout(keeping);
    keeping = 0;
    showFragment();
    remembered.set('setup', null);
  });

  // The console plays the setup's answers as typed lines, classes and types included.
  toConsole.addEventListener('click', () => {
    if (!shown) return;
    const typed = dialogueAnswers(shown);
    show('console');
    duelcalcConsole.play(typed);
  });

  // A page opened from a file has an address nobody else can open: there, the code alone.
  const copyButton = $('copy');
  if (onFile) copyButton.textContent = 'Скопировать код';
  copyButton.addEventListener('click', async () => {
    if (!shown) return;
    const text = onFile ? codeOf(shown) : `${location.href.split('#')[0]}#${codeOf(shown)}`;
    try {
      await navigator.clipboard.writeText(text);
      copied.textContent = onFile ? `Код скопирован: ${text}` : 'Ссылка скопирована.';
    } catch {
      copied.textContent = `Скопируйте сами: ${text}`;
    }
  });

  function openTyped() {
    if (codeField.value.trim() === '') return;
    if (open(codeField.value.trim(), 'Не открылось', shown ?? example)) codeField.value = '';
  }
  $('open').addEventListener('click', openTyped);
  codeField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') openTyped();
  });

  // At the console's result, a link that opens the duel just typed in the planner.
  const again = $('again');
  const toPlanner = document.createElement('a');
  toPlanner.id = 'to-planner';
  toPlanner.hidden = true;
  toPlanner.textContent = 'Открыть этот поединок в планировщике';
  again.after(toPlanner);
  new MutationObserver(() => {
    const typed = core && !again.hidden ? duelcalcConsole.resultLines() : null;
    const numbers = typed && dialogueSetup(typed);
    toPlanner.hidden = !numbers;
    if (numbers) toPlanner.href = `#${codeOf(numbers)}`;
  }).observe(again, {attributes: true, attributeFilter: ['hidden']});
  toPlanner.addEventListener('click', (event) => {
    event.preventDefault();
    linkFault.hidden = true;
    show('planner');
    putSetup(readLink(toPlanner.getAttribute('href')).numbers);
    update();
  });

  duelcalcConsole.loaded.then(start);
})();
