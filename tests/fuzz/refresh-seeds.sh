#!/usr/bin/env bash
# Writes the seeds of tests/fuzz/corpus that come from the repository's own files: shipped-*
# from the content folder, script-* from tests/scripts, and, with the program given, played-*
# saves of a short headless run. Inputs a fuzzer found (found-*) and hand-written ones stay.
# Run it after content changes:  tests/fuzz/refresh-seeds.sh [path/to/skateline]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
corpus="$root/tests/fuzz/corpus"
content="$root/content"
program="${1:-}"

# seed TARGET NAME FILE [SELECTOR]: FILE as seed NAME of TARGET, after a selector byte if given.
seed() {
  mkdir -p "$corpus/$1"
  if [ $# -ge 4 ]; then { printf "\\$(printf '%03o' "$4")"; cat "$3"; } > "$corpus/$1/$2"; else cp "$3" "$corpus/$1/$2"; fi
}

find "$corpus" -type f \( -name 'shipped-*' -o -name 'script-*' \) -delete
[ -z "$program" ] || find "$corpus" -type f -name 'played-*' -delete

while read -r f; do
  rel="${f#"$content"/}"
  seed Assets "shipped-${rel//\//-}" "$f"
done < <(find "$content" -name '*.assets.json' | sort)
for f in "$content"/templates/*.json; do seed Template "shipped-$(basename "$f")" "$f"; done
seed Catalogue shipped-features "$content/catalogue/features.json" 0
seed Catalogue shipped-kinds "$content/catalogue/kinds.json" 1
seed Catalogue shipped-level-length "$content/catalogue/level-length.json" 2
seed Levels shipped-generators.json "$content/levels/generators.json"
seed Localization shipped-Localization.json "$content/localization/Localization.json"
seed RemoteConfig shipped-remote-config.json "$content/remote-config.json"
for f in "$content"/flow/*.json; do seed FlowGraph "shipped-$(basename "$f")" "$f"; done
seed ItemData shipped-gde_data "$content/gde_data.json" 0
for f in "$root"/tests/scripts/*.skl; do seed Script "script-$(basename "$f")" "$f"; done
for f in "$root"/tests/scripts/*.remote.json; do [ -e "$f" ] && seed RemoteConfig "script-$(basename "$f")" "$f"; done
# A script's console lines, as the console target's lines.
for f in "$root"/tests/scripts/*.skl; do
  lines="$(sed -n 's/^console \(refuses \)\{0,1\}//p' "$f")"
  [ -z "$lines" ] || { mkdir -p "$corpus/Console"; printf '%s\n' "$lines" > "$corpus/Console/script-$(basename "$f")"; }
done

if [ -n "$program" ]; then
  data="$(mktemp -d)"
  trap 'rm -rf "$data"' EXIT
  "$program" sim --data-dir "$data" --from 1 --to 3 > /dev/null
  "$program" shop unlock Character_AidarTribal --equip --data-dir "$data" > /dev/null
  seed Prefs played-prefs.json "$data/prefs.json"
  seed ItemData played-itemdata "$data/itemdata.json" 1
  seed SavedGame played-prefs "$data/prefs.json" 0
  seed SavedGame played-itemdata "$data/itemdata.json" 1
fi
# The store's ledger as a purchase of no-ads leaves it.
printf '{\n  "owned": [\n    "no_ads"\n  ]\n}\n' > "$corpus/SavedGame/shipped-store-ledger.tmp"
seed SavedGame shipped-store-ledger "$corpus/SavedGame/shipped-store-ledger.tmp" 2
rm "$corpus/SavedGame/shipped-store-ledger.tmp"
echo "seeds written under $corpus"
