/*
 * Gives the arena window an Open that does nothing.
 */
#include "town/arena/arena_window.h"

void TougizyouWindow::Open(bool) {}
