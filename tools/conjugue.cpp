// PLACEHOLDER: the command-line conjugator arrives with the engine core.
int main() { return 1; }
