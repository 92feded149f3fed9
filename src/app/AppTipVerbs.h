#pragma once
// The scripted input's "ui tip NAME": raises a tip of the tips layer by the opener the game
// raises it with, with the words the game shows there, so that a sweep reaches every tip a
// player meets without walking each road that leads to it:
//   ui tip ToolDialogTip     the confirm dialog («确定离开副本吗？», as an instance asks it)
//   ui tip ToolChangePk      the PK-mode choice
//   ui tip ToolTipItem       the item tip of the bag's healing pill, with its buttons
//   ...                      (one row a tip in AppTipVerbs.cpp; an unknown name fails the script)
//   ui tip NAME off          puts the tip away (a script goes on past one without a way out)
#include <string>

namespace app {

// Raises the tip named (a child of the tips layer); false with an error for an unknown name or
// before the tips layer is up.
bool RaiseTip(const std::string& name, std::string* error);

}  // namespace app
