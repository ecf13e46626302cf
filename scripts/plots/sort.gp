# The sort benchmark: CPU time per element against n, one line per sort,
# random input on the left, sorted input on the right. Run by scripts/plots.sh
# with dir set to the directory of the data files.
load dir.'/captions.gp'
set terminal svg size 1100,540 dynamic font 'sans,12' background '#ffffff'
set multiplot layout 1,2 margins 0.08,0.98,0.2,0.9 spacing 0.1
set label 1 sort_caption at screen 0.5,0.06 center font ',10' noenhanced
set logscale xy
set xrange [500:20000000]
set grid
set format x '10^{%T}'
set format y '10^{%T}'
set xlabel 'n (elements)'
set ylabel 'ns per element'
set key bottom right font ',10' noenhanced  # empty there on the left panel
sorts = 'std::sort std::stable_sort mergesort quicksort insertion_sort selection_sort bubble_sort'
do for [shape in 'random sorted'] {
    set title shape.' input'
    plot for [i=2:8] dir.'/sort_'.shape.'.dat' using 1:i with linespoints \
         title word(sorts, i-1) lw 2 pt 7 ps 0.6
    unset label 1
    unset key  # the right panel uses the left one's colours
}
unset multiplot
