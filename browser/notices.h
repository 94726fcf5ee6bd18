#pragma once

// The one-line notices the window shows when it refuses something or ends a
// page, and the caption of a page whose renderer is gone.
namespace browser::notice {

inline constexpr char kOnlyWeb[] = "内置浏览器只打开 http 和 https 网址";
inline constexpr char kNoSearch[] = "内置浏览器不能搜索，请输入完整的网址";
// %1: the longest address the window opens.
inline constexpr char kTooLong[] = "网址太长（超过 %1 个字符），未打开";
inline constexpr char kNoDownload[] = "内置浏览器不下载文件";
inline constexpr char kNoUpload[] = "内置浏览器不上传文件";
inline constexpr char kNoPrint[] = "内置浏览器不打印网页";
inline constexpr char kNoLocation[] = "已拒绝网页获取位置";
inline constexpr char kNoNotifications[] = "已拒绝网页显示通知";
inline constexpr char kNoMicrophone[] = "已拒绝网页使用麦克风";
inline constexpr char kNoCamera[] = "已拒绝网页使用摄像头";
inline constexpr char kNoCameraMicrophone[] = "已拒绝网页使用摄像头和麦克风";
inline constexpr char kNoScreen[] = "已拒绝网页录制屏幕";
inline constexpr char kNoScreenSound[] = "已拒绝网页录制屏幕和声音";
inline constexpr char kNoPointerLock[] = "已拒绝网页锁定鼠标指针";
inline constexpr char kNoFullScreen[] = "已拒绝网页切换到全屏";
inline constexpr char kNoClipboardRead[] = "已拒绝网页读取剪贴板";
inline constexpr char kNoClipboardWrite[] = "已拒绝网页写入剪贴板";
inline constexpr char kNoFeature[] = "已拒绝网页使用本机的一项功能";
inline constexpr char kNoLocalFiles[] = "已拒绝网页访问本机文件";
inline constexpr char kNoProtocolHandler[] = "已拒绝网页登记为链接的打开方式";
inline constexpr char kNoClientCertificate[] = "此网站要求客户端证书，内置浏览器不提供证书";
// %1: why the certificate is not trusted, e.g. "签发者未知".
inline constexpr char kUntrustedCertificate[] = "此网站的证书不受信任（%1），已拒绝打开";
inline constexpr char kLoginCancelled[] = "已取消登录，未向网站发送用户名和密码";
inline constexpr char kUnresponsive[] = "此网页没有响应，已将它停止";
inline constexpr char kDialogFlood[] = "此网页不停地打开对话框，已将它停止";
inline constexpr char kStillRunning[] = "此网页停止后仍在运行脚本，已将它停止";
inline constexpr char kCrashed[] = "此网页已意外终止，按“刷新”可重新载入";

// The caption while the page area is empty because its renderer is gone.
inline constexpr char kGoneCaption[] = "网页已终止";

// The longest address the window opens, in characters and in bytes once
// encoded; longer ones are refused whole, never cut.
inline constexpr int kLongestAddress = 8192;

}  // namespace browser::notice
