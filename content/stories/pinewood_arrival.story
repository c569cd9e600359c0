LoadNpc nid=203005 nname=pip pin_id=300021
ObjFadeIn NpcName=pip ftime=500
ShowConversation convid=300004
ObjFadeOut NpcName=pip ftime=500
