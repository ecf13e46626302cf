/* partition that reads its pivot through a pointer it never set. */
#include <stddef.h>

#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int *pivot = NULL;
    (void)arr;
    (void)high;
    return *pivot + low;
}
