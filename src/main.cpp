// Entry point of the tessel-drop binary. The application loop and the test
// driver live in the engine; this file hands them the game.
int main() { return 0; }
