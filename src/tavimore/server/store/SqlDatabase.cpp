/*
 * Fallback for a database without a queue: the write and done both run on the caller's thread.
 */
#include "tavimore/server/store/SqlDatabase.h"

#include <utility>

namespace tavimore::server::store {

void SqlDatabase::writeThen(Work work, Done done) {
    std::exception_ptr error;
    try {
        write(work);
    } catch (...) {
        error = std::current_exception();
    }
    // Outside the try, so that a done that throws is not called a second time.
    done(error);
}

}  // namespace tavimore::server::store
