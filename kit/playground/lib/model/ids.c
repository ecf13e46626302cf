#include "model/address_map.h"
#include "model/model.h"

/* The session's table: an address seen before keeps its id, a new one
 * gets the next free number. */
static kit_address_map ids;
static int last_id;

int kit_id_of(const void *address) {
    int id = kit_map_get(&ids, address);
    if (id < 0) {
        id = ++last_id;
        kit_map_put(&ids, address, id);
    }
    return id;
}

void kit_ids_forget(void) {
    kit_map_clear(&ids);
    last_id = 0;
}
