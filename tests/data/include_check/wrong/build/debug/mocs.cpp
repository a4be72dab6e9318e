#include "generated/moc_about.cpp"
