# The effects, read by make.sh. Each is a few layers, given by the second they start at, and a `mix`.

layers=0

# layer START GAIN_DB SOX_EFFECTS...
layer() {
  local start=$1 gain=$2
  shift 2
  sox -R -V1 -r 44100 -n -c 1 -b 32 "$work/layer$((++layers)).wav" "$@" gain -n "$((gain - 12))" pad "$start"
}

# bell START NOTE SECONDS [GAIN_DB]; a note is in semitones from concert A.
bell() {
  layer "$1" "${4:-0}" synth "$3" sine "%$2" fade l 0.004 "$3" "$3"
  layer "$1" "$((${4:-0} - 12))" synth "$3" sine "%$(($2 + 12))" fade l 0.002 "$3" "$3"
  layer "$1" "$((${4:-0} - 18))" synth 0.25 sine "%$(($2 + 24))" fade l 0.002 0.25 0.25
}

# pluck START NOTE SECONDS [GAIN_DB]
pluck() { layer "$1" "${4:-0}" synth "$3" pluck "%$2" lowpass 2400 fade q 0.003 "$3" "$3"; }

# knock START HERTZ [GAIN_DB]
knock() {
  layer "$1" "${3:-0}" synth 0.22 sine "$2/$(($2 * 2 / 3))" fade l 0.001 0.22 0.22
  layer "$1" "$((${3:-0} - 5))" synth 0.1 pinknoise bandpass "$(($2 * 4))" 1q fade l 0.001 0.1 0.1
}

# wash START RISE FALL LOWPASS_HERTZ [GAIN_DB]: noise that swells and sinks.
wash() {
  local seconds
  seconds=$(awk "BEGIN { print $2 + $3 }")
  layer "$1" "${5:-0}" synth "$seconds" pinknoise highpass 60 lowpass "$4" fade h "$2" "$seconds" "$3"
}

# mix FILE PEAK_DB SECONDS REVERB_PERCENT
mix() {
  sox -R -V1 -r 44100 -n -c 1 -b 32 "$work/layer0.wav" trim 0 "$3"
  sox -R -V1 -m "$work"/layer*.wav -b 16 "$1.wav" reverb "$4" 50 70 channels 1 \
    fade h 0 "$3" "$(awk "BEGIN { print $3 / 4 }")" rate 22050 gain -n "$2"
  rm "$work"/layer*.wav
}

# The interface. Its chimes are in D major, like the title tune.

knock 0 620 -4; bell 0 12 0.3
mix builtin/Effect/Touch_01 -13 0.2 10

knock 0 420 -3; bell 0 5 0.2 -3; bell 0.06 0 0.3
mix builtin/Effect/Touch_02 -14 0.26 10

bell 0 5 0.8; bell 0.08 9 0.8; bell 0.16 12 0.9; bell 0.24 17 1.6; bell 0.36 24 1.4 -8; pluck 0 -7 1 -8
mix builtin/Effect/GetItem -8 1.2 50

pluck 0 -10 0.16; bell 0 -10 0.3 -2; pluck 0.15 -11 0.3; bell 0.15 -11 0.6 -2
mix builtin/Effect/Caution -9 0.5 15

bell 0 19 0.7 -4; bell 0.07 23 0.7 -4; bell 0.14 26 0.8 -3; bell 0.26 24 1.5; wash 0 0.2 0.5 7000 -22
mix builtin/Effect/Hint -11 1.1 70

knock 0 300 -4; bell 0.03 19 0.3; bell 0.11 24 1.1; bell 0.11 17 1.1 -5
mix builtin/Effect/Purchase -9 0.8 35

bell 0 24 0.3 -3; bell 0.05 29 0.3 -6; bell 0.11 21 0.3 -3; bell 0.16 26 0.4 -4; bell 0.24 29 1.2 -3; bell 0.24 17 1.3
mix builtin/Effect/PurchaseRuby -9 1 45

pluck 0 0 0.5 -3; bell 0 0 0.5; pluck 0.08 5 0.6 -3; bell 0.08 5 1
mix builtin/Effect/ChoiceConfirm -10 0.65 35

pluck 0 -7 1.2; pluck 0.07 0 1.1; pluck 0.14 5 1; bell 0.21 9 1.6; bell 0.33 12 1.6; bell 0.45 17 2
mix builtin/Effect/ChoiceSuccess -8 1.5 55

pluck 0 0 0.4; pluck 0.18 -4 0.4; pluck 0.36 -8 0.9; bell 0.36 -20 1.5 -2
mix builtin/Effect/ChoiceFail -9 1.2 40

wash 0 0.7 1.6 1600 -9; bell 0.1 -22 3 -3; bell 0.1 -3 2; bell 0.42 2 2; bell 0.74 4 2; bell 1.06 5 3; bell 1.06 -7 3 -5
mix builtin/Effect/EnterEpisode -8 2.6 70
# The episode card looks for it in the sound bundle.
cp builtin/Effect/EnterEpisode.wav bundle/Effect/

# The stories.

wash 0 1.1 1.2 500; wash 0.7 0.5 2.2 3200 -2; wash 1.4 0.6 1.5 8000 -12
mix bundle/Effect/Wave -7 3.5 30

wash 0 1.4 2 420 -3
layer 0 -3 synth 2.6 whitenoise bandpass 420 18q bandpass 420 9q bend 0.1,500,1 0.1,-600,1.2 fade h 1 2.6 1.4
layer 1 -8 synth 2.4 whitenoise bandpass 700 22q bandpass 700 9q bend 0.1,300,0.8 0.1,-500,1.2 fade h 0.9 2.4 1.3
mix bundle/Effect/Wind -9 3.5 40

wash 0 0.01 0.35 3800 -3; wash 0.09 0.02 0.9 1100
layer 0.1 0 synth 3.8 brownnoise lowpass 260 tremolo 5.3 50 tremolo 1.7 40 fade q 0.1 3.8 3.4
mix bundle/Effect/Thunder -3 3.8 70

# A cast bell rings a minor third and a fifth above its note.
for start in 0 0.5; do
  bell $start 5 3.5; bell $start 8 2.4 -8; bell $start 12 1.8 -11; bell $start -7 3.5 -9; bell $start 24 1 -10
  knock $start 900 -12
done
mix bundle/Effect/Bell -7 2.6 45

knock 0 170; knock 0.24 160 -2; knock 0.48 175
mix bundle/Effect/Knock -5 1 30

layer 0 0 synth 0.8 sawtooth 28:75 highpass 300 bandpass 620 5q tremolo 7 40 fade h 0.15 0.8 0.2
layer 0.7 -2 synth 0.7 sawtooth 110:34 highpass 300 bandpass 840 6q tremolo 11 40 fade h 0.1 0.7 0.3
mix bundle/Effect/Creak -8 1.7 45

wash 0 0.005 0.8 4500; knock 0 90; knock 0.13 150 -3; knock 0.3 120 -4; knock 0.42 230 -8; knock 0.66 190 -12
bell 0.05 27 0.5 -10; bell 0.17 32 0.4 -11; bell 0.36 29 0.4 -14; bell 0.58 35 0.4 -17
mix bundle/Effect/Crash -3 1.5 45

bell 0 17 2; bell 0.12 24 2 -3; bell 0.26 21 2 -3; bell 0.42 28 2.4 -5; bell 0.6 31 2.4 -9
mix bundle/Effect/Chime -10 2.2 80

for start in 0 0.55 0.85 1.12; do
  layer $start -3 synth 0.07 sawtooth 950/1650 bandpass 2300 1.5q fade h 0.03 0.07 0.01
  layer $start 0 synth 0.26 sawtooth 1650/1000 bandpass 2100 1.5q tremolo 55 35 fade h 0.01 0.26 0.16 pad 0.06
done
mix bundle/Effect/Gull -13 1.8 55

layer 0 -4 synth 0.22 whitenoise bandpass 3600 0.7q tremolo 31 70 fade h 0.1 0.22 0.1
layer 0.2 0 synth 0.32 whitenoise bandpass 2400 0.6q tremolo 19 60 fade h 0.06 0.32 0.24
mix bundle/Effect/Paper -14 0.65 10
