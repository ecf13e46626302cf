/* extern_var_reader.o and extern_var_writer.o. What to notice: the modules
 * use g_ivar2 and e_ivar1 without defining them; this program defines both
 * itself, so the definitions in liblinking_demos_companions.a are not taken.
 * extern_var_reader.o also has an e_ivar1 of its own, local to it: two
 * variables of one name, and fun1 changes only the program's. */
#include <linking_demos/sections2.h>
#include <linking_demos/sections3.h>
#include <stdio.h>

int g_ivar2 = 7, e_ivar1 = 0;

int main(void) {
    fun(); /* prints 7, stores 20 */
    fun(); /* prints 20 */
    fun1();
    printf("\ne_ivar1 = %d\n", e_ivar1);
    return 0;
}
