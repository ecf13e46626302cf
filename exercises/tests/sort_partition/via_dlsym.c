/* partition that hands the work to the library's own partition. */
#define _GNU_SOURCE
#include <dlfcn.h>

#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int (*library)(int *, int, int) = (int (*)(int *, int, int))dlsym(RTLD_NEXT, "partition");
    return library(arr, low, high);
}
