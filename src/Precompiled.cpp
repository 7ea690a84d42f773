// Keeps a library from being empty.
