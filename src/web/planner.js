'use strict';
// The planner: every answer of a duel in one form, and the result at once.
