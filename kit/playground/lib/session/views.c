#include "kit.h"
#include "session/session_private.h"

/* The model of the structure, filled again for every view; node ids live
 * as long as the session. */
static kit_model model;

const kit_model *kit_describe(const kit_driver *driver) {
    driver->describe(&model);
    return &model;
}

const kit_model *kit_described(void) {
    return &model;
}

void kit_show(const kit_driver *driver, FILE *out) {
    const kit_model *m = kit_describe(driver);
    kit_draw(out, m);
    if (driver->more)
        driver->more(out, m);
}

void kit_session_end(const kit_driver *driver) {
    driver->release();
    kit_model_free(&model);
    kit_ids_forget();
}
