#pragma once

// The one-line notices the window shows when it refuses something or ends a
// page, and the caption of a page whose renderer is gone.
namespace browser::notice {

inline constexpr char kOnlyWeb[] = "内置浏览器只打开 http 和 https 网址";
inline constexpr char kNoSearch[] = "内置浏览器不能搜索，请输入完整的网址";
// %1: the longest address the window opens.
inline constexpr char kTooLong[] = "网址太长（超过 %1 个字符），未打开";
inline constexpr char kNoDownload[] = "内置浏览器不下载文件";
inline constexpr char kNoPermission[] = "已拒绝网页使用位置、通知、摄像头等功能";
inline constexpr char kUnresponsive[] = "此网页没有响应，已将它停止";
inline constexpr char kDialogFlood[] = "此网页不停地打开对话框，已将它停止";
inline constexpr char kCrashed[] = "此网页已意外终止，按“刷新”可重新载入";

// The caption while the page area is empty because its renderer is gone.
inline constexpr char kGoneCaption[] = "网页已终止";

// The longest address the window opens, in characters and in bytes once
// encoded; longer ones are refused whole, never cut.
inline constexpr int kLongestAddress = 8192;

}  // namespace browser::notice
