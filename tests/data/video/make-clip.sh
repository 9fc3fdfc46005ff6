#!/bin/sh
# Makes clip.mp4, the promotion clip of the tests: 64 x 64 pixels at 10 frames a second, one
# second of red and then one second of blue, in H.264. Needs the ffmpeg command line.
set -e
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0xff0000:s=64x64:d=1:r=10" \
    -f lavfi -i "color=c=0x0000ff:s=64x64:d=1:r=10" \
    -filter_complex "[0:v][1:v]concat=n=2:v=1[v]" -map "[v]" \
    -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 18 -g 10 -movflags +faststart clip.mp4
