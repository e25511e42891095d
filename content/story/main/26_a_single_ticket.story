@Episode 26 number=21

- bg=hall music=UNDERTOW: Mr Pell had brought the smallest padlock he could find. | 佩尔先生带来的，是他能找到的最小的一把挂锁。
pell: The building is to be empty of persons by the twenty-first. The contents, the Trust regrets, will have to take their chance. | 二十一日之前，楼内人员必须全部撤离。至于藏品，港务会深表遗憾，只能听天由命。
pell: You may appeal, of course. It won't be read until April. There is a fee. | 当然，诸位可以申诉。申诉四月才会有人看。要收费。
* price=10: Appeal anyway. | 照样申诉。
  pell: Thank you. I shall put it on top of the pile. I shall put it on top every morning. | 谢谢。我会把它放在最上面。每天早上都重新放到最上面。
*: Ask what would change his figures. | 问他怎样才能改变结论。
  pell: If she were lighter by nine parts in ten. But one can't ask a building to diet. | 除非它能轻掉九成。可总不能叫一栋楼节食吧。
- fade bg=kitchen: Nobody touched supper. People began, carefully, to mention cousins. | 晚饭谁也没动。大家开始小心翼翼地提起各自的远房亲戚。
teo evade: There's a fairground down the coast that wants someone to be fired out of things. | 南边有个游乐场在招人，专门负责被各种东西发射出去。
bram sad: Trawler needs a cook. | 有条拖网船缺厨子。
suyin sad: I might try somewhere inland. I hear it's very quiet. | 我也许去内陆试试。听说那儿很安静。
odile closed: We shall write, naturally. | 我们自然会通信的。
- sound=Creak clear: Every chair at the table wobbled. | 桌边的每一把椅子都晃了一下。
posy angry enter: I went to put your shirts away, {0}. I thought, I'll do it for them, I'll put up that hook, it'll be a nice surprise. | 我去给你收衬衫了，{0}。我想着，我来替你把那个钩子钉上吧，给你个惊喜。
- sound=Paper music=off: She put the ferry ticket down beside the bread. | 她把那张船票放在了面包旁边。
posy shout zoom: The twentieth! It's stamped December! You bought it the day I had paste in my hair! | 二十号！戳是十二月的！就是我满头糨糊的那天买的！
teo sad: That's before the survey. That's before we knew there was anything to run from. | 那时候还没勘测呢。那时候咱们还不知道有什么可逃的。
bram sad: Just us, then. | 那就是躲我们。
odile sad: It is the day before the supper. Were you going to say anything? | 是送别晚餐的前一天。你原本打算说一声吗？
me: I generally leave a note. | 我一般会留张字条。
-: It had always seemed such a tidy way of doing things. I had never before had to watch it being read. | 我一直觉得这样做干净利落。可我从来不必亲眼看着别人读它。
* posy+15: I'm sorry. It was a shabby thing to do. | 对不起。这事做得不地道。
  posy pain: Don't you dare agree with me, I'd got a whole lot more ready. | 不许你顺着我说，我后头还准备了一大堆呢。
* bram+15: It's because I liked it here. | 正因为我喜欢这里。
  bram closed: Yes. Let go before it's pulled off you. Know that one. | 嗯。趁还没被夺走，自己先松手。这个我懂。
* teo+10: I was going to be carried off by an eagle. | 我本来打算被老鹰叼走的。
  teo sad: Yes. It's a good one, that. It doesn't work, though, does it? | 嗯，这个说法是不错。可是不管用，对吧？
me music=GLIMMER: We moved house nine times when I was small. There was always a supper, and everyone always said that they'd write. | 我小时候搬过九次家。每次都有一顿送别饭，每次大家都说会写信。
me: So I worked out that if you miss the end, it hasn't exactly ended. They're all still there, laying the table. | 后来我想明白了：只要错过结尾，就不算真的结束。他们就都还在那儿，正摆着碗筷。
- show=posy sad: Posy sat down. | 波茜坐了下来。
posy sad: In the middle of something. | 事情做到一半。
odile evade: Not yet dealt with. | 尚未处理。
suyin smile: Oh dear. There are six of us, aren't there? I did think you fitted in very quickly. | 哎呀。原来我们是六个呀。我就说你怎么融入得这么快。
odile: Nobody is made to claim, {0}. That includes us. The ticket is your property. | 不强迫任何人认领，{0}。哪怕要认领的是我们。这张票是你的。
-: She slid it across the table. I'd like to say that I tore it up. | 她把票从桌面上推过来。我很想说，我当场把它撕了。
- clear: I put it in my pocket. It weighed about as much as a potato. | 我把它放进了口袋。它差不多有一颗土豆那么重。
bram 2: Still got to eat. | 饭还是得吃。
