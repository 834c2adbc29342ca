// What the planner shows: which view is on the screen, and the result with its change, the
// advice and the breakdown, all in the module's words.

// The two views, the console and the planner. Showing one remembers it and says so with the
// event "duelcalc-view" on the document, {view, step}: `step` where the player changed the view,
// which the history keeps as an entry of its own.
function plannerViews({memory}) {
  const $ = (id) => document.getElementById(id);
  const views = {console: $('console-view'), planner: $('planner-view')};
  const switches = {console: $('show-console'), planner: $('show-planner')};
  function show(name, step = true) {
    const changed = views[name].hidden;
    for (const [key, section] of Object.entries(views)) {
      section.hidden = key !== name;
      switches[key].setAttribute('aria-pressed', String(key === name));
    }
    memory.set('view', name);
    document.dispatchEvent(new CustomEvent('duelcalc-view', {detail: {view: name, step: step && changed}}));
  }
  switches.console.addEventListener('click', () => show('console'));
  switches.planner.addEventListener('click', () => show('planner'));
  return {
    show,
    plannerShown: () => !views.planner.hidden,
    ready: () => views.planner.removeAttribute('aria-busy'),
  };
}

// The result of the form's setup, or the note that it has none; the advice; the breakdown, a row
// for each source of each side and one for each total, built once: a change puts new texts in.
function plannerResult({catalogue, itemName}) {
  const $ = (id) => document.getElementById(id);
  const kSides = ['user', 'enemy'];
  const {words} = catalogue;
  const view = $('planner-view');
  const probability = $('probability');
  const was = $('was');  // the result before the last edit, where that changed it
  const exampleNote = $('example-note');
  const formNote = $('form-note');
  const bandDistance = $('band-distance');
  const bestText = $('best-text');
  const bestButton = $('best-set');
  const answerText = $('answer-text');
  const answerButton = $('strongest-answer');
  const breakdown = $('breakdown');

  // Sets a text only where it changes, which spares the page's layout the rest.
  const put = (node, text) => {
    if (node.textContent !== text) node.textContent = text;
  };

  const rows = [[], []];
  const decision = document.createElement('p');
  decision.id = 'decision';
  const tables = [0, 1].map((side) => {
    const table = document.createElement('table');
    table.createCaption().textContent = words.sides[side];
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
      if (source.field === null && !rows[side].items) rows[side].items = add(words.items_total, 'total');
      rows[side][s] = add(source.name);
    });
    rows[side].total = add(words.total, 'total');
    return table;
  });
  breakdown.replaceChildren(...tables, decision);

  function showBreakdown(result) {
    kSides.forEach((key, side) => {
      const {additions, shown: totals} = result[key];
      catalogue.sources.forEach((source, s) => {
        const added = additions.find((a) => a.index === s);
        put(rows[side][s].value, added ? added.shown : '—');
        if (source.field !== null) put(rows[side][s].head, `${source.name}: ${itemName(side, source.field)}`);
      });
      put(rows[side].items.value, totals.items);
      put(rows[side].total.value, totals.score);
    });
    put(decision, result.verdict);
  }

  // The best set and the strongest answer, each with the setup that puts it on, and the distances.
  let plan = null;
  function showPlan(shown) {
    plan = shown;
    put(bandDistance, shown ? shown.distance : '—');
    put(bestText, shown ? shown.best.text : words.no_best);
    put(answerText, shown ? shown.answer.text : words.no_answer);
    bestButton.disabled = !shown?.best.setup;
    answerButton.disabled = !shown?.answer.setup;
  }
  formNote.textContent = words.form_fault;

  // After an edit, the result it changed from, until the next edit.
  let lastProbability = null;
  function showChange(now) {
    const before = lastProbability;
    put(was, before !== null && now !== null && before !== now ? `${before}% → ` : '');
    if (now !== null) lastProbability = now;
  }

  // While the form holds no setup, the last one's figures stay where they are, out of date, and
  // nothing of it can be put on.
  function stale(out) {
    view.classList.toggle('stale', out);
    formNote.hidden = !out;
    if (out) {
      exampleNote.hidden = true;
      bestButton.disabled = true;
      answerButton.disabled = true;
    }
  }

  return {
    // The setup's result and advice (present/result.h, present/advice.h), or null for none.
    show(result, advice) {
      if (!result) {
        stale(true);
        return;
      }
      stale(false);
      put(probability, `${result.probability}%`);
      showChange(result.probability);
      showPlan(advice);
      showBreakdown(result);
      exampleNote.hidden = result.code !== catalogue.example.code;
    },
    // The setup that puts the best set ("best") or the strongest answer ("answer") on, if any.
    setOf: (which) => plan?.[which].setup ?? null,
  };
}
