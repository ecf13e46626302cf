// Declaration helpers shared by every header of the collection.
//
// The headers are valid C and C++ alike: under C++ the operations keep C
// linkage, so their symbols carry exactly the names declared here and a C
// program can link the same libraries and object modules.
#ifndef COLLECTION_API_H
#define COLLECTION_API_H

#ifdef __cplusplus
#define COLLECTION_BEGIN_DECLS extern "C" {
#define COLLECTION_END_DECLS }
#else
#define COLLECTION_BEGIN_DECLS
#define COLLECTION_END_DECLS
#endif

// Shared libraries hide everything by default; this marks an operation as
// part of the library's interface.
#if defined(__GNUC__)
#define COLLECTION_API __attribute__((visibility("default")))
#else
#define COLLECTION_API
#endif

#endif // COLLECTION_API_H
