// The planner's history and links: what the page remembers between visits, the browser's history
// of setups, and the setup's link, opened from the address, copied, or typed.

// What the page remembers between visits; a browser that keeps nothing just forgets.
function plannerMemory() {
  return {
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
}

// What brought a setup that the planner shows, which says how it goes into the browser's history
// (an entry of its own, the current entry, or none) and into the memory:
//   edit      a single field: in place of the current entry, just after it is shown;
//   step      a change of the setup as a whole, as a button makes it: an entry of its own,
//             unless it changes nothing;
//   reset     a step that forgets the remembered setup;
//   link      a link from the address, in the entry the browser made for it;
//   restore   Back or Forward: the entry holds it already;
//   fallback  what a broken link shows instead: the address and the memory stay as they were;
//   start     the remembered setup or the example, at the start;
//   view      the player shows the other view: an entry of its own, with the setup the planner
//             shows, so that Back brings the view before it back as it was.
// The memory follows the player's own changes: all but fallback, start and view.
const Change = Object.freeze({
  edit: Object.freeze({later: true}),
  step: Object.freeze({push: true, remember: true}),
  reset: Object.freeze({push: true, forget: true}),
  link: Object.freeze({replace: true, remember: true}),
  restore: Object.freeze({remember: true}),
  fallback: Object.freeze({}),
  start: Object.freeze({replace: true}),
  view: Object.freeze({push: true}),
});

// Each entry of the history holds the view it shows and the planner's setup, {view, code}; in the
// planner the address is "#" and that code, in the console it names none.
function plannerHistory({memory, plannerShown, shownCode}) {
  let edited = null;    // an edit's code, not yet in the history
  let stepDue = false;  // a step left a field invalid, as a swap can: the next valid setup is one

  const shownView = () => (plannerShown() ? 'planner' : 'console');
  const address = (code, view = shownView()) =>
    (view === 'planner' ? `#${code}` : location.pathname + location.search);
  const entry = (code, view = shownView()) => ({code, view});

  // An edit is made in the planner, whichever view is shown when it is kept.
  function keepEdit() {
    if (edited === null) return;
    history.replaceState(entry(edited, 'planner'), '', address(edited, 'planner'));
    memory.set('setup', edited);
    edited = null;
  }

  // The player's change of view; before the planner has a setup, the address keeps its link.
  document.addEventListener('duelcalc-view', (event) => {
    if (event.detail.step && shownCode() !== null) keep(Change.view, shownCode());
  });

  // Keeps the setup of `code`, shown after a change of the given kind (Change).
  function keep(change, code) {
    if (change === Change.edit && stepDue) change = Change.step;
    if (change !== Change.view) stepDue = false;
    if (change.later) {
      if (edited === null) setTimeout(keepEdit);
      edited = code;
      return;
    }
    keepEdit();  // an edit before the step keeps its own entry
    const {state} = history;
    const same = code === state?.code && shownView() === (state?.view ?? 'planner');
    if (change.push && !same) {
      history.pushState(entry(code), '', address(code));
    } else if (change.push || change.replace) {
      history.replaceState(entry(code), '', address(code));
    }
    if (change.forget) memory.set('setup', null);
    if (change.remember) memory.set('setup', code);
  }

  return {
    keep,
    // A change that leaves no setup to show; a step's entry then waits for the next one.
    noSetup(change) {
      stepDue ||= change === Change.step;
    },
    // The history has moved on from the entry an edit was for.
    moved() {
      edited = null;
    },
    // The current entry's setup, kept with a broken link's message.
    keepFault(code, fault) {
      history.replaceState({...entry(code), fault}, '');
    },
  };
}

// Copies the setup's link, or on a page opened from a file, where the address is nobody else's,
// its code alone; where the browser refuses, the text in a field of its own, selected.
function plannerCopy({button, copied, copyText, code}) {
  const onFile = location.protocol === 'file:';
  if (onFile) button.textContent = 'Скопировать код';
  return async () => {
    const text = onFile ? code() : `${location.href.split('#')[0]}#${code()}`;
    copyText.hidden = true;
    try {
      await navigator.clipboard.writeText(text);
      copied.textContent = onFile ? `Код скопирован: ${text}` : 'Ссылка скопирована.';
    } catch {
      copied.textContent = 'Скопируйте сами:';
      copyText.value = text;
      copyText.hidden = false;
      copyText.select();
    }
  };
}
