@Memory_02 75 keeper=suyin

- bg=lamp_room music=UNDERTOW: Suyin had covered the lamp room floor with tide tables. They went on for forty years. | 素音把潮汐表铺满了灯室的地板。一直排到四十年后。
suyin: I've been working out when it was sent from. The last one. It's a Tuesday in November, about ten past four. | 我在算它是从什么时候寄出的。最后那一件。是十一月的一个星期二，四点十分左右。
suyin sad: Someone is standing on the far shore with nothing left to throw. And the water closes over, and that's all they get. | 有个人站在对岸的海滩上，再没有东西可扔了。水面合拢，那人得到的就只有这些。
me: But it worked. That day won't happen now. | 可是成功了。那一天不会再有了。
suyin: Not to us. I don't think the sea throws days away, though. It isn't the type. | 对我们来说是不会了。不过我不觉得大海会把日子扔掉。它不是那种性子。
suyin 2: When you get a parcel, you write and say that it came. My mother was very firm. | 收到包裹，就该回信说收到了。我母亲在这件事上很严格。
- fade bg=shore_night music=GLIMMER sound=Wave: So at the bottom of the ebb we went down with an empty bottle. I had brought a pencil. She shook her head. | 于是退潮退到底时，我们拿着一只空瓶子下了海滩。我带了铅笔。她摇摇头。
suyin: Paper gets wet. It should be a sound. What would you want to hear, if it were you? | 纸会湿。得是一个声音。假如那个人是你，你想听见什么？
*: All of us at supper. | 我们大家吃晚饭的声音。
  -: We went back and left it open on the table for an hour. It got spoons, an argument about parsnips, and Odile laughing. | 我们回去，把瓶子敞着口在桌上放了一个钟头。它装进了勺子声、一场关于欧防风的争吵，还有奥黛尔的笑。
*: Somebody saying, come in now. | 有人说：该进屋啦。
  -: She called it into the bottle the way you call across a field at dusk, on two notes. Her voice was perfectly steady. | 她对着瓶口喊了一声，像黄昏时隔着田野唤人，只有两个音。她的声音稳极了。
-: I corked it. It was warm, and I found I badly wanted to keep it. | 我塞上瓶塞。瓶子是温的，我发现自己特别想把它留下。
suyin smile: Good. It won't go unless you do. | 很好。你舍不得，它才走得了。
- sound=Chime: I threw it. It glimmered gold, then green, then a colour I have no number for, and did not come down. | 我把它扔了出去。它先是金色，再是绿色，然后是一种我编不出号的颜色，再也没有落下来。
-: Suyin stood with her deaf ear to the sea for a long while. | 素音用那只听不见的耳朵对着海，站了很久。
me: Other side. | 是另一边。
suyin closed: No, this is the one for that. There. A cork. | 不，这种事得用这只。听。瓶塞开了。
suyin smile reward=9110: And boots, on shingle. Going up the beach. | 还有靴子踩着碎石的声音。往岸上去了。
