// The advice in full, each part in a <details> of its own: the best set's changes, the way up, the
// safest set and the values that would help, all in the module's words (present/advice.h:
// WritePlan). A set is the list of its changes from the setup as it is, each with a box, all
// ticked at first, and the probability that the ticked ones give (`score`, of the changes ticked);
// putting a set on (`wear`) takes its ticked changes only.
function plannerSets({catalogue, score, wear}) {
  const $ = (id) => document.getElementById(id);
  const {words} = catalogue;
  const put = (node, text) => {
    if (node.textContent !== text) node.textContent = text;
  };

  // A set's changes with their boxes, the figure of the ticked ones, and where given a button of
  // its own that puts them on. Returns what the set's ticked changes are.
  let made = 0;  // sets drawn, for their ids
  function drawSet(place, set, line, withButton) {
    const id = `set-${++made}`;
    const parts = [];
    let lineNode = null;
    if (line) {
      lineNode = document.createElement('p');
      lineNode.className = 'set-line';
      lineNode.id = `${id}-line`;
      lineNode.textContent = line;
      parts.push(lineNode);
    }
    const boxes = [];
    if (set.changes.length) {
      const list = document.createElement('ul');
      for (const change of set.changes) {
        const item = document.createElement('li');
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = true;
        label.append(box, change.text);
        item.append(label);
        list.append(item);
        boxes.push({box, change});
      }
      const figure = document.createElement('p');
      figure.className = 'ticked';
      figure.id = `${id}-ticked`;
      figure.setAttribute('aria-live', 'polite');
      const ticked = () => boxes.filter((b) => b.box.checked).map((b) => b.change);
      const refigure = () => {
        const chosen = ticked();
        put(figure, `${words.ticked}: ${chosen.length ? `${score(chosen)}%` : '—'}`);
        if (button) button.disabled = chosen.length === 0;
      };
      let button = null;
      if (withButton) {
        button = document.createElement('button');
        button.type = 'button';
        button.id = `${id}-wear`;
        button.textContent = words.put_on;
        button.setAttribute('aria-describedby', `${lineNode ? `${lineNode.id} ` : ''}${figure.id}`);
        button.addEventListener('click', () => wear(ticked()));
      }
      list.addEventListener('change', refigure);
      parts.push(list, figure);
      if (button) parts.push(button);
      figure.textContent = `${words.ticked}: ${set.probability}%`;
      place.append(...parts);
      return ticked;
    }
    place.append(...parts);
    return () => [];
  }

  let bestTicked = () => [];
  return {
    // The plan's sets, or null where the setup has none.
    show(plan) {
      made = 0;
      const places = ['best-changes', 'way-up', 'safest', 'helpful'].map((id) => $(id));
      for (const place of places) place.replaceChildren();
      const [best, way, safest, helpful] = places;
      put($('worst-now'), plan ? plan.worst_now.text : '');
      if (!plan) {
        bestTicked = () => [];
        return;
      }
      bestTicked = drawSet(best, plan.best, plan.best.changes.length ? '' : plan.best.text, true);
      for (const step of plan.way_up) drawSet(way, step, step.text, true);
      drawSet(safest, plan.safest, plan.safest.text, true);
      const lines = plan.helpful.values.length ? plan.helpful.values.map((v) => v.text) : [plan.helpful.none];
      helpful.replaceChildren(...lines.map((text) => {
        const item = document.createElement('li');
        item.textContent = text;
        return item;
      }));
    },
    // The best set's changes ticked, which its button puts on.
    bestTicked: () => bestTicked(),
    // While the form holds no setup, the last sets stay, out of date, and none can be put on.
    stale() {
      for (const button of document.querySelectorAll('#sets .set-changes button, #way-up button, #safest button')) {
        button.disabled = true;
      }
    },
  };
}
