#pragma once

namespace browser {

// What the web engine needs before the application object exists: an OpenGL
// context shared with Qt's, and Chinese for its own pages (errors, the
// languages a page is told the user reads).
void prepareEngine();

// The languages every request names, Chinese first.
inline constexpr char kAcceptLanguage[] = "zh-CN,zh;q=0.9";

}  // namespace browser
