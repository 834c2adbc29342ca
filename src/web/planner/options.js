// The options of the planner's lists: each entry's whole name, then what picking it would do, and
// ★ on the user's best, and on the user's lists a mark on the entries not owned ("Мои вещи"), so
// that an opened list shows them all. Where the closed list is too narrow
// for the chosen entry's text, its figures also stand beside the list's label.
function plannerOptions({optionsOf, chosenOf, listsOf}, notOwned) {
  const kSides = ['user', 'enemy'];
  let figures = null;                 // the module's figures for every option, null before any
  let owns = () => true;              // whether the user owns an entry of an item field
  const room = [Infinity, Infinity];  // the width each side's lists show their text in
  const measure = document.createElement('canvas').getContext('2d');
  const widths = new Map();  // the width of each text measured, in the lists' font
  let measuredIn = '';
  const width = (text) => {
    let found = widths.get(text);
    if (found === undefined) widths.set(text, found = measure.measureText(text).width);
    return found;
  };

  // Shows the module's figures for every option (present/advice.h: WriteOptionFigures), or the
  // names alone for null; `ownsEntry(field, number)` says which of the user's entries are owned.
  function show(shown, ownsEntry = owns) {
    figures = shown;
    owns = ownsEntry;
    kSides.forEach((key, side) => {
      // A pixel or two to spare: the font's drawing and the canvas's measure may differ a little.
      const space = room[side] - 2;
      optionsOf[side].forEach((options, f) => {
        const list = shown?.[key].find((l) => l.field === f);
        let chosen = '';
        const value = Number(listsOf[side].find((l) => l.id === `field-${side}-${f}`).value);
        for (const [i, entry] of options.entries()) {
          if (!entry) continue;
          const option = list?.options[i - list.options[0].number];
          const tail = option ? `${option.figures}${option.star ? ' ★' : ''}` : '';
          const named = side === 0 && !owns(f, i) ? `${entry.name} (${notOwned})` : entry.name;
          const text = option ? `${named} — ${tail}` : named;
          if (entry.label.data !== text) entry.label.data = text;
          if (i === value && tail && width(text) > space) chosen = tail;
        }
        const beside = chosenOf[side][f];
        if (beside.textContent !== chosen) beside.textContent = chosen;
        beside.hidden = chosen === '';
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
    show(figures);
  });
  for (const lists of listsOf) sized.observe(lists[0]);

  return {show};
}
