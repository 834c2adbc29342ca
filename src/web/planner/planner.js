// The planner: every answer of a duel in one form, and the result at once. All it shows comes from
// the module, as JSON: the catalogue with the page's words, the form read, a setup's result with
// the words for it, what each item would do in its place, the best set, the strongest answer and
// the distances to the next bands, a link's reading, the dialogue's answers for a setup and the
// setup of a dialogue. A setup goes to the module as its code and comes back by its fields' names.
// The page only lays them out. The whole setup also lives in the address's fragment, "#" and the
// setup's code, so that the address opens it again, and each entry of the browser's history holds
// the view and the setup it shows, so that Back undoes a step or a change of view.
//
// Its parts: the form (form.js), the options' lists (options.js), the history and the links
// (history.js), what it shows (view.js), the owned items (mine.js) and the advice in full
// (sets.js), wired here. It talks to the console through events
// on the document: "duelcalc-ready" brings the module's door, "duelcalc-result" the lines of the
// console's duel at its result (null before it), "duelcalc-play" asks the console to play lines in
// a new duel, and "duelcalc-view" says which view is shown.
const $ = (id) => document.getElementById(id);
const linkFault = $('link-fault');
const bestText = $('best-text');
const bestButton = $('best-set');
const answerText = $('answer-text');
const answerButton = $('strongest-answer');
const copyButton = $('copy');
const copied = $('copied');
const copyText = $('copy-text');
const codeField = $('code');
const codeFault = $('code-fault');
const toConsole = $('to-console');
const toPlanner = $('to-planner');
const printAddress = $('print-address');

const memory = plannerMemory();
const views = plannerViews({memory});
let shown = null;  // the code of the last valid setup shown
const keeper = plannerHistory({memory, plannerShown: views.plannerShown, shownCode: () => shown});

// What to start on, chosen before anything is drawn (both views start hidden): a link's setup,
// else the last view with the last setup; a first visit without a link opens the form.
// The planner shows nothing (aria-busy) until its form is built and filled.
views.show(location.hash.length > 1 || memory.get('view') !== 'console' ? 'planner' : 'console', false);

// The result stays at the top as the form scrolls: a control that takes the focus scrolls clear
// of it, its focus ring too.
new ResizeObserver(([bar]) => {
  const height = bar.borderBoxSize[0].blockSize;
  document.documentElement.style.scrollPaddingTop = height ? `${Math.ceil(height) + 8}px` : '';
}).observe($('result'));

// Everything else waits for the module.
let planner = null;
document.addEventListener('duelcalc-ready', (event) => {
  planner = startPlanner(event.detail.ask);
  views.ready();
  performance.mark('planner-ready');
}, {once: true});

function startPlanner(ask) {
  const catalogue = ask('catalogue');
  const {words} = catalogue;
  const readLink = (text) => ask('read_link', text);
  const form = plannerForm({catalogue, edited: () => changed(Change.edit)});
  const result = plannerResult({catalogue, itemName: form.itemName});
  const options = plannerOptions(form, words.not_owned);
  const mine = plannerMine({catalogue, ask, edited: () => changed(Change.edit)});
  // The user's item numbers by field, of the form's texts or a setup.
  const wornOf = (user) => catalogue.fields.map((field) => (field.menu ? Number(user[field.key]) : null));
  // The probability of the form's setup with changes of the user's items made.
  const score = (changes) => {
    const {code} = ask('form', JSON.stringify(form.textsWith(changes)));
    return code ? ask('evaluate', code).probability : null;
  };
  // Puts changes of the user's items on as one step, each list saying what it held.
  const wear = (changes) => {
    if (!changes.length) return;
    for (const {field, from} of changes) mine.keep(field, from);
    form.change(changes, words.was);
    changed(Change.step);
  };
  const sets = plannerSets({catalogue, score, wear});

  // Scores the form's setup and shows it, or what is wrong with it, after a change of the given
  // kind (Change).
  function update(change = Change.step) {
    const texts = form.texts();
    const read = ask('form', JSON.stringify(texts));
    form.showFaults(read.faults);
    const code = read.code && mine.code(read.code, wornOf(texts.user));
    const scored = code && ask('evaluate', code);
    // The console plays, and the link copies, only a setup that the form shows.
    toConsole.disabled = !scored;
    copyButton.disabled = !scored;
    if (!scored) {
      keeper.noSetup(change);
      result.show(null);
      sets.stale();
      return;
    }
    shown = scored.code;
    const worn = wornOf(texts.user);
    options.show(ask('options', shown), (f, number) => mine.owns(f, number, worn[f]));
    const plan = ask('plan', shown);
    result.show(scored, plan);
    sets.show(plan);
    keeper.keep(change, shown);
    // On paper, the link that opens the setup again.
    const link = `${location.href.split('#')[0]}#${shown}`;
    if (printAddress.textContent !== link) printAddress.textContent = link;
  }

  // The messages of the last change go with the next.
  function quiet() {
    linkFault.hidden = true;
    if (codeFault.textContent !== '') codeFault.textContent = '';
    if (copied.textContent !== '') copied.textContent = '';
    copyText.hidden = true;
  }

  // A change by the player.
  function changed(change = Change.step) {
    quiet();
    update(change);
  }

  // Puts a whole setup, its owned items too, on the form.
  function putSetup(setup) {
    form.put(setup);
    mine.put(setup.code, wornOf(setup.user));
  }

  // Puts a whole setup on the form, as one step of the history.
  function putOn(setup) {
    putSetup(setup);
    changed(Change.step);
  }

  // The best set on the user, the strongest answer on the enemy.
  // Once a set is on, its button is disabled; the focus goes to the line that says so, not lost.
  const putOnFrom = (button, text, which) => button.addEventListener('click', () => {
    const setup = result.setOf(which);
    if (!setup) return;
    putOn(setup);
    if (button.disabled) text.focus();
  });
  // The best set: its ticked changes only.
  bestButton.addEventListener('click', () => {
    if (!result.setOf('best')) return;
    wear(sets.bestTicked());
    if (bestButton.disabled) bestText.focus();
  });
  $('best-changes').addEventListener('change', () => {
    bestButton.disabled = !sets.bestTicked().length;
  });
  putOnFrom(answerButton, answerText, 'answer');

  // Opens the address's link, at the start or when the open page is sent to another. A broken
  // one says so at the top, in view, and what it shows instead: the remembered setup, else the
  // example.
  function openAddress() {
    const read = readLink(location.hash);
    if (read.fault === null) {
      linkFault.hidden = true;
      putSetup(read.setup);
      update(Change.link);
      return;
    }
    const last = memory.get('setup');
    const kept = last && readLink(last);
    const lastShown = kept && kept.fault === null;
    linkFault.textContent = `${words.link_failed}: ${read.text}. ` +
        (lastShown ? words.opened_last : words.opened_example);
    linkFault.hidden = false;
    putSetup(lastShown ? kept.setup : catalogue.example);
    update(Change.fallback);
    keeper.keepFault(shown, linkFault.textContent);
    scrollTo(0, 0);
  }

  // Back or Forward: the entry's view, and in the planner its setup again, with its link's
  // message if it had one. The planner comes back from the console as it was, its fields' texts
  // and messages too. An entry without a setup is a link just followed in the open page.
  function restore(state) {
    keeper.moved();
    if (state?.view === 'console') {
      views.show('console', false);
      return;
    }
    if (state?.code && state.code === shown && !views.plannerShown()) {
      views.show('planner', false);
      return;
    }
    quiet();
    const read = state?.code ? readLink(state.code) : null;
    if (!read || read.fault !== null) {
      openAddress();
    } else {
      if (state.fault) linkFault.textContent = state.fault;
      linkFault.hidden = !state.fault;
      putSetup(read.setup);
      update(Change.restore);
    }
    views.show('planner', false);
  }

  if (location.hash.length > 1) {
    openAddress();
  } else {
    const last = memory.get('setup');
    const read = last && readLink(last);
    putSetup(read && read.fault === null ? read.setup : catalogue.example);
    update(Change.start);
  }

  // Back and Forward, and a link followed or typed in the address of the open page.
  window.addEventListener('popstate', (event) => restore(event.state));

  $('swap').addEventListener('click', () => {
    form.swap();
    changed(Change.step);
  });

  $('reset').addEventListener('click', () => {
    putSetup(catalogue.example);
    changed(Change.reset);
  });

  // The console plays the setup's answers as typed lines, classes and types included: a change of
  // view, which Back undoes.
  toConsole.addEventListener('click', () => {
    if (toConsole.disabled) return;
    const {lines} = ask('answers', shown);
    views.show('console');
    document.dispatchEvent(new CustomEvent('duelcalc-play', {detail: {lines}}));
  });

  const copy = plannerCopy({button: copyButton, copied, copyText, code: () => shown});
  copyButton.addEventListener('click', () => {
    if (!copyButton.disabled) copy();
  });

  // A code or a link typed or pasted: its setup as a step; one that is no setup says why beside
  // the field and leaves the form as it is.
  function openTyped() {
    const text = codeField.value.trim();
    if (text === '') return;
    const read = readLink(text);
    if (read.fault !== null) {
      codeFault.textContent = `${words.typed_failed}: ${read.text}.`;
      return;
    }
    codeField.value = '';
    putOn(read.setup);
  }
  $('open').addEventListener('click', openTyped);
  codeField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') openTyped();
  });
  codeField.addEventListener('input', () => {
    if (codeFault.textContent !== '') codeFault.textContent = '';
  });

  // The duel typed in the console, at its result, opened in the planner.
  const fromConsole = (lines) =>
    ask('from_dialogue', lines.map((l) => `${l}\n`).join('')).setup;
  return {fromConsole, putOn};
}

// At the console's result, a link that opens the duel typed there in the planner.
let consoleLines = null;  // the console's duel at its result
let consoleSetup = null;  // and its setup
function offerConsoleDuel() {
  consoleSetup = planner && consoleLines ? planner.fromConsole(consoleLines) : null;
  toPlanner.hidden = !consoleSetup;
  if (consoleSetup) toPlanner.href = `#${consoleSetup.code}`;
}
document.addEventListener('duelcalc-ready', offerConsoleDuel, {once: true});
document.addEventListener('duelcalc-result', (event) => {
  consoleLines = event.detail.lines;
  offerConsoleDuel();
});
// One entry of the history: the planner, with the duel on.
toPlanner.addEventListener('click', (event) => {
  event.preventDefault();
  if (!consoleSetup) return;
  views.show('planner', false);
  planner.putOn(consoleSetup);
});
