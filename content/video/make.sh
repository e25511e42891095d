#!/bin/bash
# Makes the intro again from the backgrounds in a packed textures bundle. Needs unzip and ffmpeg.
# It has no words, because every language but Korean plays the one in English/.
#
#   make.sh TEXTURES_BUNDLE
set -euo pipefail
bundle=$(realpath "${1:?usage: make.sh TEXTURES_BUNDLE}")
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -qj "$bundle" '*BG/*.png' -d "$work"

# shot INPUT X Y: 2.5 s of moving in on a point, given as fractions of the picture.
# zoompan moves by whole pixels, so it works on an enlarged copy to keep from juddering.
shot() {
  echo "[$1]scale=2880:5120,zoompan=z='1+0.12*on/60':x='(iw-iw/zoom)*$2':y='(ih-ih/zoom)*$3'" \
    ":d=60:s=720x1280:fps=24,format=yuv420p[shot$1];" | tr -d ' '
}

ffmpeg -v error -y \
  -i "$work/causeway.png" -i "$work/shore_night.png" -i "$work/stacks.png" -i "$work/lamp_room.png" \
  -filter_complex "$(shot 0 0.62 0.3) $(shot 1 0.4 0.66) $(shot 2 0.5 0.6) $(shot 3 0.5 0.36)
    [shot0][shot1]xfade=duration=0.6:offset=1.9[two];
    [two][shot2]xfade=duration=0.6:offset=3.8[three];
    [three][shot3]xfade=duration=0.6:offset=5.7,fade=in:d=0.5,fade=out:st=7.5:d=0.7" \
  -pix_fmt yuv420p -c:v libtheora -q:v 5 -g 64 -bitexact English/Intro.ogv
