// The options of the planner's lists: each entry's name, then what picking it would do, and ★ on
// the user's best. The figures always show in full: where they and the name do not fit in the
// closed list, the name is shortened with "…". On paper every name is whole.
function plannerOptions({optionsOf, listsOf}) {
  const kSides = ['user', 'enemy'];
  let figures = null;                 // the module's figures for every option, null while none show
  const room = [Infinity, Infinity];  // the width each side's lists show their text in
  const printing = matchMedia('print');
  // Printing says so before the paper's layout, where the print media may not match yet.
  let onPaper = false;
  const paper = (printed) => {
    onPaper = printed;
    show(figures);
  };
  addEventListener('beforeprint', () => paper(true));
  addEventListener('afterprint', () => paper(false));
  printing.addEventListener('change', () => show(figures));
  const measure = document.createElement('canvas').getContext('2d');
  const widths = new Map();  // the width of each text measured, in the lists' font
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

  // Shows the module's figures for every option (present/advice.h: WriteOptionFigures), or the
  // names alone for null.
  function show(shown) {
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
    show(figures);
  });
  for (const lists of listsOf) sized.observe(lists[0]);

  return {show};
}
