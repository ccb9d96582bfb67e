/* The start-up yardstick: a C program that does nothing, as fast as a program
   can start and end. */
int main(void) { return 0; }
