#include "render/render.h"

/* The pictures' options (render/render.h), plain until a driver sets them. */
int kit_addresses = 0;
int kit_color = 0;
