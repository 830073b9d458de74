// A field for a line of text (a chemical formula, a search word), beside
// the kit's number and integer fields.
#pragma once
#include <string>
#include <string_view>

// Edits text (code page 437 bytes) at (row, col) in a field of width cells,
// showing what it holds already. Typed characters are added at the end;
// Backspace and Left take the last one away. Returns entry::taken for Enter
// (or a left click) on some text, entry::empty for Enter on none, and
// entry::escape for Escape. With replace_on_typing, the text shown is a
// finished answer: the first character typed starts a new text in its place
// (Backspace still edits the old one).
int edit_text(int row, int col, int attr, int width, std::string& text, bool replace_on_typing = false);

// Whether a typed key code is a character a text field takes: code page 437
// text, neither a control code nor DEL.
bool printable_key(int code);

// Shows cp437 text (as much as fits) in a field of width cells at (row,
// col), blanks after it, and puts the cursor after the text.
void show_text_field(int row, int col, int attr, int width, std::string_view cp437);
