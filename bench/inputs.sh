# Inputs for the benchmarks, made from the late-rejection transcript: its 12 attribute lines, its
# pass that is rejected only at the enemy's armour (18 lines) and its valid pass (18 lines).
# Source this file from the repository root.

transcript=tests/transcripts/late_rejection.in

attributes() { sed -n 1,12p "$transcript"; }
rejected_pass() { sed -n 13,30p "$transcript"; }
valid_pass() { sed -n 31,48p "$transcript"; }

# The attributes, PASSES rejected passes and the valid pass.
passes_input() {
  local passes=$1
  attributes
  rejected_pass | awk -v n="$passes" '{ line[NR] = $0 } END { for (i = 0; i < n; i++) for (j = 1; j <= NR; j++) print line[j] }'
  valid_pass
}
