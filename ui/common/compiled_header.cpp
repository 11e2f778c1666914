// The compiled header of qcustomplot.h that every wing reuses is made with
// this library.
