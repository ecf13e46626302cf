/*
 * Hashes an address to a slot and probes linearly from there until it meets the address or a null
 * key, which marks a free slot. Lookup and insertion must follow the same path. Room is checked
 * before each insertion so that free slots remain; without one, a probe for an absent address
 * would never end.
 */
#include <stdint.h>
#include <stdlib.h>

#include "model/address_map.h"

static unsigned slot_of(const void *address, int room) {
    uintptr_t key = (uintptr_t)address;
    key ^= key >> 16;
    key *= 0x45d9f3bu;
    key ^= key >> 16;
    return (unsigned)(key & (uintptr_t)(room - 1)); /* room is a power of two */
}

int kit_map_get(const kit_address_map *map, const void *address) {
    if (map->room == 0)
        return -1;
    for (unsigned s = slot_of(address, map->room);; s = (s + 1) & (unsigned)(map->room - 1)) {
        if (map->keys[s] == NULL)
            return -1;
        if (map->keys[s] == address)
            return map->values[s];
    }
}

/* Keeps the table at most half full. */
static int make_room(kit_address_map *map) {
    /* With 64 slots the 33rd key doubles the table, as 66 exceeds 64. */
    if (2 * (map->count + 1) <= map->room)
        return 1;
    kit_address_map bigger = {NULL, NULL, 0, map->room ? map->room * 2 : 64};
    bigger.keys = calloc((size_t)bigger.room, sizeof *bigger.keys);
    bigger.values = malloc((size_t)bigger.room * sizeof *bigger.values);
    if (!bigger.keys || !bigger.values) {
        free(bigger.keys);
        free(bigger.values);
        return 0;
    }
    /* Slots depend on room, so each key is hashed anew; the doubled table has space, so these puts
       never grow it. */
    for (int s = 0; s < map->room; s++)
        if (map->keys[s])
            kit_map_put(&bigger, map->keys[s], map->values[s]);
    free(map->keys);
    free(map->values);
    *map = bigger;
    return 1;
}

int kit_map_put(kit_address_map *map, const void *address, int number) {
    if (!make_room(map))
        return 0;
    unsigned s = slot_of(address, map->room);
    while (map->keys[s] != NULL && map->keys[s] != address)
        s = (s + 1) & (unsigned)(map->room - 1);
    if (map->keys[s] == NULL)
        map->count++;
    map->keys[s] = address;
    map->values[s] = number;
    return 1;
}

void kit_map_clear(kit_address_map *map) {
    free(map->keys);
    free(map->values);
    map->keys = NULL;
    map->values = NULL;
    map->count = map->room = 0;
}
