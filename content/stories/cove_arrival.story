LoadNpc nid=203003 nname=marlow pin_id=300031
ObjFadeIn NpcName=marlow ftime=500
AVGConversation convid=301070
ObjFadeOut NpcName=marlow ftime=500
