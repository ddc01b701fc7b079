#include <cstdio>
int main() { std::puts("lagoonetta"); return 0; }
