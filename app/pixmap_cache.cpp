#include "pixmap_cache.h"

#include <QPixmapCache>

namespace app {

void turnOffPixmapCache()
{
    // With no room, Qt stores nothing and keeps no key of what it did not store.
    QPixmapCache::setCacheLimit(0);
}

}  // namespace app
