#!/usr/bin/env bash
# Synthesizes every effect of recipes.txt into the given folder.
# Usage: make_effects.sh <recipes.txt> <output folder>
set -euo pipefail
recipes=$1
out=$2
mkdir -p "$out"
grep -v '^\s*\(#\|$\)' "$recipes" | while read -r file format rest; do
  channels=(-c 1)
  if [[ $rest == -c\ * ]]; then
    read -r _ count rest <<<"$rest"
    channels=(-c "$count")
  fi
  # -R: repeatable noise and Ogg serial numbers, so every build is identical.
  # shellcheck disable=SC2086
  sox -R -V1 -n -r 44100 "${channels[@]}" -t "$format" "$out/$file.tmp" $rest
  mv "$out/$file.tmp" "$out/$file"
done
