#!/bin/sh
# Draws the plug-in's pictures (tool bar, shrink arrows, menu buttons, logo,
# wait animation) with ImageMagick. Run by hand from this folder.
set -e
mkdir -p resource/image/toolbarImage resource/image/shrink resource/image/menu resource/image/logo resource/image/loading
tb=resource/image/toolbarImage
# pic <name> <drawing...>: dark strokes on the orange tile.
pic() {
  name=$1; shift
  convert -size 60x60 xc:none -fill 'rgb(230,112,7)' -draw 'roundrectangle 6,6 54,54 8,8' \
    -fill none -stroke 'rgb(48,50,56)' -strokewidth 3 "$@" "$tb/${name}_normalDouble.png"
}
head() { # <x>,<y> <x>,<y> <x>,<y>: a filled arrow head
  printf 'polygon %s %s %s' "$1" "$2" "$3"
}
ink='rgb(48,50,56)'
pic btn_Save -draw 'roundrectangle 17,17 43,43 2,2' -draw 'rectangle 23,17 37,25' -draw 'rectangle 22,32 38,43'
pic btn_Reconnect -draw 'line 17,25 41,25' -draw 'line 43,35 19,35' -fill "$ink" -stroke none \
  -draw "$(head 44,25 37,20 37,30)" -draw "$(head 16,35 23,30 23,40)"
pic btn_Refresh -draw 'arc 18,18 42,42 -60,200' -fill "$ink" -stroke none -draw "$(head 36,13 44,21 34,24)"
pic btn_RestoreFactory -draw 'arc 18,18 42,42 -20,250' -fill "$ink" -stroke none \
  -draw "$(head 44,27 38,19 47,19)" -draw 'circle 30,30 30,27'
pic btn_Solidify -draw 'rectangle 21,21 39,39' -strokewidth 2 \
  -draw 'line 15,25 21,25' -draw 'line 15,30 21,30' -draw 'line 15,35 21,35' \
  -draw 'line 39,25 45,25' -draw 'line 39,30 45,30' -draw 'line 39,35 45,35' -fill "$ink" -draw 'rectangle 26,26 34,34'
pic btn_solidfyUpdate -draw 'rectangle 21,25 39,43' -strokewidth 2 \
  -draw 'line 15,30 21,30' -draw 'line 15,37 21,37' -draw 'line 39,30 45,30' -draw 'line 39,37 45,37' \
  -strokewidth 3 -draw 'line 30,38 30,18' -fill "$ink" -stroke none -draw "$(head 30,13 24,20 36,20)"
pic btn_selfTest -draw 'circle 30,30 30,16' -strokewidth 4 -draw 'polyline 22,30 28,36 39,24'
pic btn_monitor -draw 'roundrectangle 15,18 45,38 2,2' -draw 'line 30,38 30,43' -draw 'line 22,44 38,44' \
  -strokewidth 2 -draw 'polyline 18,29 24,29 27,23 31,34 34,27 42,27'
pic btn_mirrorFlip -strokewidth 2 -draw 'line 30,14 30,46' -strokewidth 3 -fill "$ink" \
  -draw 'polygon 26,20 26,40 14,40' -fill none -draw 'polygon 34,20 34,40 46,40'
pic btn_backup -draw 'ellipse 30,29 12,5 0,360' -draw 'line 18,29 18,45' -draw 'line 42,29 42,45' \
  -draw 'ellipse 30,45 12,5 0,180' -draw 'line 30,8 30,17' -fill "$ink" -stroke none -draw "$(head 30,22 25,15 35,15)"
pic btn_restore -draw 'ellipse 30,27 12,5 0,360' -draw 'line 18,27 18,43' -draw 'line 42,27 42,43' \
  -draw 'ellipse 30,43 12,5 0,180' -draw 'line 30,20 30,9' -fill "$ink" -stroke none -draw "$(head 30,7 25,14 35,14)"
pic btn_About -draw 'circle 30,30 30,16' -fill "$ink" -stroke none -draw 'circle 30,23 30,21' \
  -draw 'roundrectangle 28,27 32,39 1,1'
convert -size 60x60 xc:none -fill 'rgb(230,230,230)' -draw 'circle 30,30 30,8' -fill 'rgb(48,50,56)' \
  -draw 'line 8,30 52,30' -draw 'ellipse 30,30 10,22 0,360' "$tb/btn_language_normalDouble.png"
convert -size 20x20 xc:none -fill 'rgb(230,230,230)' -draw 'polygon 3,6 17,6 10,15' "$tb/btn_ArrowDown_normalDouble.png"
convert -size 20x20 xc:none -fill 'rgb(230,230,230)' -draw 'polygon 3,14 17,14 10,5' "$tb/btn_ArrowUp_normalDouble.png"
arrow() { # dir polygon
  for state in normal:rgb\(150,150,150\) hover:rgb\(230,230,230\) pressed:rgb\(230,112,7\); do
    s=${state%%:*}; c=${state#*:}
    convert -size 16x30 xc:none -fill "$c" -draw "polygon $2" "resource/image/shrink/arrow_$1_$s.png"
  done
}
arrow left '11,8 11,22 4,15'; arrow right '5,8 5,22 12,15'; arrow up '3,18 13,18 8,11'; arrow down '3,12 13,12 8,19'
for s in normal:rgb\(150,150,150\) hover:rgb\(230,230,230\) pressed:rgb\(230,112,7\); do
  n=${s%%:*}; c=${s#*:}
  convert -size 30x20 xc:none -stroke "$c" -strokewidth 2 -draw 'line 10,5 20,15' -draw 'line 20,5 10,15' \
    "resource/image/menu/btn_close_$n.png"
done
convert -size 28x28 xc:none -stroke 'rgb(230,230,230)' -strokewidth 3 -draw 'line 7,7 21,21' -draw 'line 21,7 7,21' \
  resource/image/menu/Btn_main_closed.png
convert -size 52x40 xc:none -fill 'rgb(230,112,7)' -draw 'roundrectangle 2,2 50,38 6,6' -fill white \
  -gravity center -pointsize 22 -annotate 0 T resource/image/logo/Logo_about.png
frames=""
for i in 0 1 2 3 4 5 6 7; do
  a=$((i * 45))
  convert -size 40x40 xc:'rgb(56,58,63)' -stroke 'rgb(230,112,7)' -strokewidth 4 -fill none \
    -draw "arc 6,6 34,34 $a,$((a + 270))" "frame$i.gif"
  frames="$frames frame$i.gif"
done
convert -delay 10 -loop 0 $frames resource/image/loading/wait.gif
rm -f $frames
