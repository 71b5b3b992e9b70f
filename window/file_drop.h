#pragma once

// Drag and drop on the notebook. Files dropped on a tab go to it as give_files gives them;
// text dropped on the watermark text list of Watermark Multiple adds its lines as texts. A
// selected line of any list is removed with the Delete key.
namespace app {

// Once the tabs are built.
void accept_drops_and_delete_key();

} // namespace app
