#!/bin/bash
# Makes every .ogg and .wav under this folder again. The results are committed, so only someone who
# changes a sound needs abcmidi, fluidsynth, musescore-general-soundfont-small, sox and vorbis-tools.
#
#   make.sh [music|effects]
set -euo pipefail
cd "$(dirname "$0")"

soundfont=${SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tune gives its length as "N:loop <seconds> s". Whatever still rings after that is laid over the
# opening bars, so the loop has no seam.
make_loop() {
  local tune=$1 seconds rms
  seconds=$(sed -n 's/^N:loop \(.*\) s$/\1/p' "$tune")
  abc2midi "$tune" -quiet -o "$work/tune.mid" | { grep -E 'Error|Warning' || true; }
  fluidsynth -niq -g 0.8 -r 44100 -O float -o synth.reverb.room-size=0.7 -o synth.reverb.level=0.7 \
    -F "$work/full.wav" "$soundfont" "$work/tune.mid"
  sox -V1 "$work/full.wav" "$work/body.wav" pad 0 4 trim 0 "$seconds"
  sox -V1 "$work/full.wav" "$work/tail.wav" pad 0 4 trim "$seconds" 4 fade t 0 4 2
  sox -V1 -m "$work/body.wav" "$work/tail.wav" "$work/loop.wav"
  # One loudness for all, so that a change of scene never makes the player reach for the volume.
  rms=$(sox "$work/loop.wav" -n stats 2>&1 | awk '/^RMS lev/ { print $4 }')
  sox -R "$work/loop.wav" -b 16 "$work/level.wav" gain "$(awk "BEGIN { print -23 - ($rms) }")"
  oggenc -Q -q 2 --serial 1 -o "${tune%.abc}.ogg" "$work/level.wav"
}

what=${1:-all}
if [[ $what != effects ]]; then
  for tune in {builtin,bundle}/BGM/*.abc; do make_loop "$tune"; done
fi
if [[ $what != music ]]; then
  source ./effects.sh
fi
