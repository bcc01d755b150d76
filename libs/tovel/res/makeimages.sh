#!/bin/sh
# Draws the plug-in's pictures (tool bar, shrink arrows, menu buttons, logo,
# wait animation) with ImageMagick. Run by hand from this folder.
set -e
mkdir -p resource/image/toolbarImage resource/image/shrink resource/image/menu resource/image/logo resource/image/loading
tb=resource/image/toolbarImage
icon() { # name letter
  convert -size 60x60 xc:none -fill 'rgb(230,112,7)' -draw 'roundrectangle 6,6 54,54 8,8' \
    -fill 'rgb(48,50,56)' -gravity center -pointsize 28 -annotate 0 "$2" "$tb/$1_normalDouble.png"
}
icon btn_Save S; icon btn_Reconnect C; icon btn_Refresh R; icon btn_RestoreFactory F; icon btn_Solidify D
icon btn_solidfyUpdate U; icon btn_selfTest T; icon btn_monitor M; icon btn_mirrorFlip X; icon btn_backup B
icon btn_restore E; icon btn_About A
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
