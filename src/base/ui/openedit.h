#pragma once
// What a user is typing belongs to them: every action that saves, closes,
// prints, exports or leaves a page first takes the open cell editors and spin
// boxes of its window as Enter would.

class QWidget;

namespace vorlix
{

// Takes the value of every open cell editor in the item views under scope (scope
// itself included) and of a spin box being typed in. False when a value could not
// be read: it was refused with its usual message and the action should wait.
bool TakeOpenEdits(QWidget* scope);

// Closes the open cell editors under scope as Esc would: what they held is not taken.
void DropOpenEdits(QWidget* scope);

} // namespace vorlix
