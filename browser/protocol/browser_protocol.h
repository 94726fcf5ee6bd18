#pragma once

// How the program and the browser process talk: one line per message over
// the browser's standard input and output.
//   program -> browser: "raise"            bring the window to the front
//   browser -> program: "scratch <folder>" where the browser keeps its scratch home
//                       "shown"            the window is on the screen
// The end of the browser's input means the program has gone (closed,
// crashed or killed): the browser ends with it.
namespace browser_protocol {

inline constexpr char kRaise[] = "raise";
inline constexpr char kShown[] = "shown";
// Followed by the folder's path.
inline constexpr char kScratch[] = "scratch ";

// Every scratch folder is made in the temporary folder under this name,
// followed by the process id of the browser that made it and a dash.
inline constexpr char kScratchPrefix[] = "quorvel-browser-";

// The browser's exit code when it could not set up its scratch home, and so
// did not start.
inline constexpr int kExitNoScratch = 3;

}  // namespace browser_protocol
