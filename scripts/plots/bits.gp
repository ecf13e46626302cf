# The bit benchmark: CPU time of each libbits operation divided by that of
# its <bit> counterpart, one bar each, on a log scale; below 1 the library is
# faster. Run by scripts/plots.sh with dir set to the directory of the data.
load dir.'/captions.gp'
set terminal svg size 1000,520 dynamic font 'sans,12' background '#ffffff'
set bmargin 12
set logscale y
set yrange [0.5:30]
set grid ytics
set ylabel 'libbits / <bit> (CPU time)'
set xtics rotate by -40 left noenhanced font ',10'
set style fill solid 0.7 border -1
set boxwidth 0.6
set title 'Bit operations against <bit>: 1 is parity, the goal is 1.2' noenhanced
set label 1 bits_caption at screen 0.5,0.03 center font ',10' noenhanced
plot dir.'/bits.dat' using 0:2:xtic(1) with boxes lc rgb '#4477aa' notitle, \
     1 with lines lc rgb '#333333' dt 2 title 'parity', \
     1.2 with lines lc rgb '#cc3311' lw 2 title 'goal 1.2x', \
     dir.'/bits.dat' using 0:2:(sprintf('%.2f', $2)) with labels offset 0,0.8 font ',9' notitle
