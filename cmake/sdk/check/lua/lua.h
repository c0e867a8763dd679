// The interpreter's header as the SDK headers include it (<lua/lua.h>, or
// "lua\lua.h" in the 2016 edition), for the syntax check only. The SDK folder
// holds it as lua/lua.h or Lua/lua.h (a folder link that a checkout may have
// turned into a plain file); without either, the one name the SDK headers
// use of it is declared.
#if __has_include_next(<lua/lua.h>)
#include_next <lua/lua.h>
#elif __has_include(<Lua/lua.h>)
#include <Lua/lua.h>
#else
typedef struct lua_State lua_State;
#endif
