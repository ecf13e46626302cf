/*
 * A table from addresses to numbers (open addressing, growing as it
 * fills): the session's node ids, and the nodes a walk has met.
 */
#ifndef KIT_ADDRESS_MAP_H
#define KIT_ADDRESS_MAP_H

typedef struct kit_address_map {
    const void **keys;
    int *values;
    int count, room;
} kit_address_map;

/* The number stored for address, or -1. */
int kit_map_get(const kit_address_map *map, const void *address);
/* Stores number for address; returns 0 when memory runs out. */
int kit_map_put(kit_address_map *map, const void *address, int number);
/* Releases the table; it is empty again. */
void kit_map_clear(kit_address_map *map);

#endif /* KIT_ADDRESS_MAP_H */
