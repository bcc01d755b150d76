#!/bin/sh
# Draws the display and correction-type buttons of the multi-batch window
# (image/btn_*Screen*, btn_extendDisplay*, btn_correct*, btn_brightCorrect*,
# btn_chorma*) with ImageMagick: one 80 x 80 tile per look, open (chosen),
# closed (not chosen) and disabled. Run by hand from this folder.
set -e
cd image
# tile <file> <frame colour> <ink> <drawing...>
tile() {
  out=$1; frame=$2; ink=$3; shift 3
  convert -size 80x80 xc:none -fill 'rgb(36,37,41)' -stroke "$frame" -strokewidth 3 \
    -draw 'roundrectangle 4,4 75,75 10,10' -fill none -stroke "$ink" -strokewidth 4 "$@" "$out"
}
looks() { # <base> <open name> <close name> <disable name> <drawing...>
  base=$1; open=$2; close=$3; off=$4; shift 4
  tile "$open" 'rgb(230,112,7)' 'rgb(230,112,7)' "$@"
  tile "$close" 'rgb(200,200,200)' 'rgb(215,215,215)' "$@"
  tile "$off" 'rgb(80,82,88)' 'rgb(90,92,98)' "$@"
}
# One monitor: the main screen.
looks mainScreen btn_mainScreen_open_normal@2x.png btn_mainScreen_close_normal@2x.png btn_mainScreen__disable@2x.png \
  -draw 'roundrectangle 18,22 62,50 3,3' -draw 'line 40,50 40,58' -draw 'line 30,59 50,59'
# Two monitors: the screen extended onto a second display.
looks extendDisplay btn_extendDisplay_open_normal@2x.png btn_extendDisplay_close_normal@2x.png \
  btn_extendDisplay__disable@2x.png \
  -strokewidth 3 -draw 'roundrectangle 13,24 38,44 2,2' -draw 'roundrectangle 42,24 67,44 2,2' \
  -draw 'line 25,44 25,52' -draw 'line 54,44 54,52' -draw 'line 18,54 61,54'
# Correction off: a cabinet with its correction struck through.
looks correct btn_correct_open_normal@2x.png btn_correct_close_normal@2x.png btn_correct_disable@2x.png \
  -strokewidth 3 -draw 'rectangle 22,22 58,58' -draw 'line 22,40 58,40' -draw 'line 40,22 40,58' \
  -strokewidth 5 -draw 'line 16,64 64,16'
# Brightness correction: a sun.
looks brightCorrect btn_brightCorrect_open_normal@2x.png btn_brightCorrect_close_normal@2x.png \
  btn_brightCorrect_disable@2x.png \
  -draw 'circle 40,40 40,30' -strokewidth 3 \
  -draw 'line 40,16 40,23' -draw 'line 40,57 40,64' -draw 'line 16,40 23,40' -draw 'line 57,40 64,40' \
  -draw 'line 23,23 28,28' -draw 'line 52,52 57,57' -draw 'line 23,57 28,52' -draw 'line 52,28 57,23'
# Chroma correction: three overlapping colour circles.
looks chorma btn_chorma_open_normal@2x.png btn_chorma_close_normal@2x.png btn_chormaCorrect_disable@2x.png \
  -strokewidth 3 -draw 'circle 40,31 40,18' -draw 'circle 31,47 31,34' -draw 'circle 49,47 49,34'
